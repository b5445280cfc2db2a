#pragma once
// Drives the ad-mediation SDK: initialises it during loading, keeps one interstitial and one
// rewarded video loaded (failed loads retried after 2^min(6, n) s), shows them with the facade's
// callbacks, reports every paid impression, and starts the second network's ads once ready.
#include "engine/core/math/color.h"
#include "engine/scene/component.h"
#include "game/ads/sdk/mediation_sdk.h"
#include "engine/loop/services.h"

#include <functional>
#include <string>

namespace calmora {

class MediationController : public eng::Component {
  ENG_COMPONENT(MediationController)
 public:
  // The key is an account secret: it comes from the environment (a local-network key otherwise)
  // and is never logged.
  static std::string defaultSdkKey();
  // Longest wait between retries of a failing load, as a power of two.
  static constexpr int kMaxRetryExponent = 6;
  static double RetryDelay(int retryAttempt);

  std::string mediationSdkKey = defaultSdkKey();
  std::string ANDROID_MREC_AD_UNIT_ID;
  std::string ANDROID_BANNER_AD_UNIT_ID;
  std::string ANDROID_INTER_AD_UNIT_ID;
  std::string ANDROID_REWARD_AD_UNIT_ID;
  std::string ANDROID_NATIVE_AD_UNIT_ID;
  eng::Color bgBannerColor{0, 0, 0, 0};
  // Names of the mediation platform in analytics and attribution reports (settings).
  static constexpr const char* kPlatformName = "calmora_mediation";
  std::string adPlatformName = kPlatformName;
  std::string attributionSource = kPlatformName;

  int retryAttemptInterstitial = 0;
  std::function<void()> adInterClose;
  std::function<void()> adinterOpenError;
  int retryAttemptReward = 0;
  std::function<void()> adRewardEarned;
  std::function<void()> adRewardClose;
  std::function<void()> adRewardError;

  void onCreate() override;
  void onDestroy() override;

  void InitMediation();
  void ShowInterstitial(std::function<void()> adInterClose, std::function<void()> adInterError);
  bool CheckInter();
  bool CheckReward();
  void LoadInterstitial();
  void ShowRewardAds(std::function<void()> adRewardEarned, std::function<void()> adRewardClose,
                     std::function<void()> errorCall);
  void LoadRewardedAd();
  void ShowBanner(float timeDelay);
  void HideBanner();
  void DestroyBanner();
  void ShowNativeAd();
  void HideNativeAd();
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void InitializeBannerAds();

  // SDK event handlers.
  void OnSdkInitialized();
  void OnAdRevenuePaidEvent(const std::string& adUnitId, const MediationAdInfo& impressionData);
  void OnInterstitialLoadedEvent(const std::string& adUnitId, const MediationAdInfo& adInfo);
  void OnInterstitialLoadFailedEvent(const std::string& adUnitId, const MediationErrorInfo& errorInfo);
  void OnInterstitialDisplayedEvent(const std::string& adUnitId, const MediationAdInfo& adInfo);
  void OnInterstitialAdFailedToDisplayEvent(const std::string& adUnitId, const MediationErrorInfo& errorInfo,
                                            const MediationAdInfo& adInfo);
  void OnInterstitialClickedEvent(const std::string& adUnitId, const MediationAdInfo& adInfo);
  void OnInterstitialHiddenEvent(const std::string& adUnitId, const MediationAdInfo& adInfo);
  void OnRewardedAdLoadedEvent(const std::string& adUnitId, const MediationAdInfo& adInfo);
  void OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const MediationErrorInfo& errorInfo);
  void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const MediationAdInfo& adInfo);
  void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const MediationErrorInfo& errorInfo,
                                        const MediationAdInfo& adInfo);
  void OnRewardedAdClickedEvent(const std::string& adUnitId, const MediationAdInfo& adInfo);
  void OnRewardedAdHiddenEvent(const std::string& adUnitId, const MediationAdInfo& adInfo);
  void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const MediationReward& reward,
                                       const MediationAdInfo& adInfo);
  void OnRewardedAdRevenuePaidEvent(const std::string& adUnitId, const MediationAdInfo& adInfo);
  void OnBannerAdLoadedEvent(const std::string&, const MediationAdInfo&) {}
  void OnBannerAdLoadFailedEvent(const std::string&, const MediationErrorInfo&) {}
  void OnBannerAdClickedEvent(const std::string&, const MediationAdInfo&) {}
  void OnBannerAdRevenuePaidEvent(const std::string&, const MediationAdInfo&) {}
  void OnBannerAdExpandedEvent(const std::string&, const MediationAdInfo&) {}
  void OnBannerAdCollapsedEvent(const std::string&, const MediationAdInfo&) {}

 private:
  bool isTestDevice() const;
  int initListener_ = 0;
};

}  // namespace calmora
