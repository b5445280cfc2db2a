/*
 * Builds a JSON snapshot of the ad state and passes script commands on to the local ad networks.
 * The snapshot reads readiness from whichever ad controllers are registered as services, and the
 * history of shown ads, rewards and closes from the current AdsActivity. The commands keep no
 * state here: each acts on LocalAdNetworks::current() or its player.
 */
#include "game/ads/ads_report.h"

#include "game/ads/ads_activity.h"
#include "game/ads/app_open_ad_controller.h"
#include "game/ads/collapsible_banner.h"
#include "game/ads/local/local_ad_networks.h"
#include "game/ads/mediation_controller.h"
#include "game/ads/native_ads_controller.h"

#include <nlohmann/json.hpp>

namespace calmora {

std::string adsStateJson() {
  nlohmann::ordered_json loaded;
  auto* m = eng::service<MediationController>();
  auto* open = eng::service<AppOpenAdController>();
  auto* banner = eng::service<CollapsibleBanner>();
  auto* native = eng::service<NativeAdsController>();
  // A controller that is not registered counts as not loaded, so all five keys are present in any
  // scene.
  loaded["interstitial"] = m && m->CheckInter();
  loaded["rewarded"] = m && m->CheckReward();
  loaded["appopen"] = open && open->appOpenAd && open->appOpenAd->canShowAd();
  loaded["banner"] = banner && banner->isRealy;
  loaded["native"] = native && native->IsLoadNativeAds;
  nlohmann::ordered_json shown = nlohmann::ordered_json::array();
  int rewards = 0, closed = 0;
  if (auto* a = AdsActivity::current()) {
    for (const auto& s : a->shown()) shown.push_back({{"kind", adKindName(s.kind)}, {"placement", s.placement}});
    rewards = a->rewards();
    closed = a->closed();
  }
  nlohmann::ordered_json j;
  j["loaded"] = std::move(loaded);
  j["shown"] = std::move(shown);
  j["rewards"] = rewards;
  j["closed"] = closed;
  // Invalid UTF-8 in a placement name is replaced in the output; the default handler would throw
  // from dump.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool setAdsFillRate(double rate) {
  // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
  if (!(rate >= 0 && rate <= 1)) return false;
  LocalAdNetworks::current().setFillRate(rate);
  return true;
}

bool failNextAdLoad(std::string_view kind) {
  auto k = parseAdKind(kind);
  if (!k) return false;
  LocalAdNetworks::current().failNext(*k);
  return true;
}

bool closeAdOnScreen() { return LocalAdNetworks::current().player().close(true); }
bool watchRewardedToEnd() { return LocalAdNetworks::current().player().watchToEnd(); }
bool adOnScreen() { return LocalAdNetworks::current().player().onScreen().has_value(); }

}  // namespace calmora
