#pragma once
// Where the ad controllers find the outside SDKs. A program or test may install its own; when
// none is installed the local test networks of the current context answer.
#include "game/ads/sdk/attribution_sdk.h"
#include "game/ads/sdk/mediation_sdk.h"
#include "game/ads/sdk/network_ads_sdk.h"

namespace calmora {

IMediationSdk& mediationSdk();
INetworkAdsSdk& networkAdsSdk();
IAttributionSdk& attributionSdk();

// Not owned; nullptr goes back to the local test networks.
void installMediationSdk(IMediationSdk* sdk);
void installNetworkAdsSdk(INetworkAdsSdk* sdk);
void installAttributionSdk(IAttributionSdk* sdk);

}  // namespace calmora
