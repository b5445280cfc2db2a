/*
 * Hands out the three ad SDKs, preferring an installed one and falling back to the local
 * implementation.
 */
#include "game/ads/sdk/ad_sdks.h"

#include "game/ads/local/local_ad_networks.h"
#include "game/ads/local/local_attribution_sdk.h"
#include "game/ads/local/local_mediation_sdk.h"
#include "game/ads/local/local_network_ads_sdk.h"

namespace calmora {
namespace {
// Not owned: an installed SDK must outlive its use here. Installing null brings the local one
// back.
struct Installed {
  IMediationSdk* mediation = nullptr;
  INetworkAdsSdk* network = nullptr;
  IAttributionSdk* attribution = nullptr;
};
// Created on first use, so installing works even during static initialisation.
Installed& installed() {
  static Installed i;
  return i;
}
}  // namespace

IMediationSdk& mediationSdk() {
  // Checked on each call; references obtained earlier still point to the previous SDK.
  if (auto* s = installed().mediation) return *s;
  return LocalAdNetworks::current().mediation();
}

INetworkAdsSdk& networkAdsSdk() {
  if (auto* s = installed().network) return *s;
  return LocalAdNetworks::current().network();
}

IAttributionSdk& attributionSdk() {
  if (auto* s = installed().attribution) return *s;
  return LocalAdNetworks::current().attribution();
}

void installMediationSdk(IMediationSdk* sdk) { installed().mediation = sdk; }
void installNetworkAdsSdk(INetworkAdsSdk* sdk) { installed().network = sdk; }
void installAttributionSdk(IAttributionSdk* sdk) { installed().attribution = sdk; }

}  // namespace calmora
