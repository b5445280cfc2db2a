#pragma once
// The one door for full-screen ads: rewarded videos that unlock something, and interstitials
// paced by a minimum time since the last one was closed. It keeps the game's bookkeeping around
// the mediation controller: rewards counted and saved, the interstitial time stamp, the reward's
// analytics event and the hub's no-video popup.
#include "engine/scene/component.h"
#include "engine/loop/services.h"

#include <functional>
#include <string>

namespace calmora {

class AdsController : public eng::Component {
  ENG_COMPONENT(AdsController)
 public:
  void onCreate() override;
  void onDestroy() override;

  // With nothing loaded only the no-video popup opens (during the call); otherwise the earned
  // callback runs once when the reward is paid and onAdClosed when the video is closed.
  void ShowVideoReward(const std::string& AdsName, std::function<void()> onUserEarnedReward,
                       std::function<void()> onAdClosed, const std::string& nameEvent);
  // callStart runs after a shown interstitial has been closed; callError when none is shown.
  void ShowInterstitial(std::function<void()> callStart, std::function<void()> callError);
  void OnWatchAdsCompleted(const std::string& adsName, const std::string& nameEvent);
};

}  // namespace calmora
