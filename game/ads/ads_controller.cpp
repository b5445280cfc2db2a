/*
 * Wraps calls to the mediation controller with the game's own bookkeeping. A request comes in with
 * the caller's callbacks, which are wrapped in lambdas that update the game data, and the wrapped
 * ones go to mediation to be run when the ad reports back. Services are looked up at the time of
 * use, and data, configuration and mediation may each be absent.
 */
#include "game/ads/ads_controller.h"

#include "engine/core/log.h"
#include "game/ads/ads_activity.h"
#include "game/ads/ads_hub_bridge.h"
#include "game/ads/mediation_controller.h"
#include "game/services/data_controller.h"
#include "game/services/remote_config_controller.h"
#include "game/services/tool_helper.h"

namespace calmora {
namespace {

// Built once and kept for the life of the program, so the reference stays valid however late the
// callback runs.
const std::function<void()>& sharedRewardError() {
  static const std::function<void()> error = [] { eng::service<AdsHubBridge>()->popupNoAds(true); };
  return error;
}

}  // namespace

void AdsController::onCreate() { eng::provideService(*this); }
void AdsController::onDestroy() { eng::withdrawService(*this); }

void AdsController::ShowVideoReward(const std::string& AdsName, std::function<void()> onUserEarnedReward,
                                    std::function<void()> onAdClosed, const std::string& nameEvent) {
  // The video may outlast this component, so the callback holds a Ref and skips the analytics
  // event if the component is gone.
  eng::Ref<AdsController> self(this);
  auto earned = [self, AdsName, nameEvent, reward = std::move(onUserEarnedReward)] {
    eng::service<AdsHubBridge>()->popupNoAds(false);
    auto* data = eng::service<DataController>();
    // The count goes up before the reward runs and saving comes last, so one save covers both the
    // count and what the reward changed in the game data.
    if (data) data->gameData.countAds += 1;
    if (reward) reward();
    if (auto* s = self.get()) s->OnWatchAdsCompleted(AdsName, nameEvent);
    if (data) data->SaveData();
  };
  auto closed = [onAdClosed = std::move(onAdClosed)] {
    if (onAdClosed) onAdClosed();
  };
  auto* mediation = eng::service<MediationController>();
  if (!mediation) {  // no mediation in the scene: as if nothing were loaded
    sharedRewardError()();
    return;
  }
  // Has to be stored before the show, because noteShown() takes the placement from there.
  if (auto* a = AdsActivity::current()) a->setPendingPlacement(AdKind::Rewarded, AdsName);
  mediation->ShowRewardAds(std::move(earned), std::move(closed), sharedRewardError());
}

void AdsController::ShowInterstitial(std::function<void()> callStart, std::function<void()> callError) {
  auto* data = eng::service<DataController>();
  auto* rc = eng::service<RemoteConfigController>();
  const double now = ToolHelper::ConvertToUnixTimeNow();
  const double last = data ? data->gameData.AdsFullTimeStamp : 0;
  const int minGap = rc ? rc->configAds.TimeCheckforNextAd : 0;
  auto* mediation = eng::service<MediationController>();
  // With the last close at 1000 and a gap of 30, a call at 1029 is refused and one at 1030 goes
  // through. A missing configuration means no gap.
  if (now - last >= minGap && mediation) {
    eng::log::debug("Show Interstitial");
    auto close = [callStart = std::move(callStart)] {
      // Stamped on closing, so time spent watching does not count towards the gap.
      if (auto* d = eng::service<DataController>()) d->gameData.AdsFullTimeStamp = ToolHelper::ConvertToUnixTimeNow();
      if (callStart) callStart();
    };
    auto error = [callError = std::move(callError)] {
      if (callError) callError();
    };
    mediation->ShowInterstitial(std::move(close), std::move(error));
    return;
  }
  if (callError) callError();
}

void AdsController::OnWatchAdsCompleted(const std::string& adsName, const std::string& nameEvent) {
  sendAdsAnalytics(nameEvent, {{"source", adsName}});
  eng::log::debug("{} source: {}", nameEvent, adsName);
}

}  // namespace calmora
