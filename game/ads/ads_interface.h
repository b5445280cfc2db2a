#pragma once
// An ad provider the pacing store forwards show requests to. Providers are components on the
// store's direct children that also implement this interface.
#include <functional>

namespace calmora {

class IAdsInterface {
 public:
  virtual ~IAdsInterface() = default;
  virtual bool IsVideoRewardAdsReady() = 0;
  virtual void LoadRewardedVideo() = 0;
  virtual void ShowVideoAds(std::function<void()> onUserEarnedReward, std::function<void()> onAdClosed) = 0;
  virtual bool IsInterstitialAdsReady() = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial() = 0;
};

}  // namespace calmora
