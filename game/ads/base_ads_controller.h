#pragma once
// The per-placement pacing store: a quota per 18-hour window and a cooldown for every named
// placement, counters kept in "ads_data.dat", and show requests forwarded to the first ready
// provider among the component's direct children.
#include "engine/scene/component.h"
#include "game/ads/ads_data.h"
#include "game/ads/ads_interface.h"

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace calmora {

// Raised by SaveAdsData when the counters file cannot be written.
class AdsDataWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class BaseAdsController : public eng::Component {
  ENG_COMPONENT(BaseAdsController)
 public:
  static constexpr const char* kFileName = "ads_data.dat";

  std::vector<AdsSetting> adsSettings;
  AdsDataCollection adsDataItemCollection;
  std::filesystem::path dataPath;
  std::vector<IAdsInterface*> adsController;

  void onCreate() override;  // the data path
  void start() override;     // the providers

  void InitAds(const std::vector<AdsSetting>& settings);
  virtual bool CanShowAds(std::string_view adsName);
  virtual void OnWatchAdsCompleted(std::string_view adsName);
  void ResetAdsCount(std::string_view adsName);
  int GetAdsCooldown(std::string_view adsName);
  int GetAdsCooldownSecond(std::string_view adsName);
  AdsSetting GetAdsSettingByName(std::string_view name) const;

  virtual bool IsRewardVideoAdsReady();
  virtual void ShowVideoAds(std::function<void()> onUserEarnedReward, std::function<void()> onAdClosed);
  virtual bool IsInterstitialReady();
  virtual void ShowInterstitial(std::function<void()> OnShowCompleted = nullptr);

  void SaveAdsData();
  void ResetData();

 private:
  // The live providers, in list order; a provider whose component is gone is skipped.
  std::vector<IAdsInterface*> liveProviders() const;
  std::vector<eng::Ref<eng::Component>> providerRefs_;  // parallel to adsController
};

}  // namespace calmora
