#pragma once
// The in-house cross-promotion ads: the current campaign's creatives kept in a store of one
// entry per ad kind, downloaded into the data folder and saved in "zrk_ads_inhouse.dat", shown
// through the icon, interstitial and video views. A provider of the pacing store; the ads facade
// never calls it. It starts once the SDK has logged in, and again after every login.
#include "engine/scene/component.h"
#include "engine/sched/routine.h"
#include "game/ads/ads_interface.h"
#include "game/ads/inhouse/ads_event.h"
#include "game/sdk/zrk_ads_store.h"

#include <cstddef>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace calmora {

class ZRKCore;
class ZRKInterstitialAds;
class ZRKVideoAds;

// "Icon", "Banner", ... as the kinds are named; the number for any other value.
std::string ZRKAdsTypeName(int type);
// Redirect addresses come from the server: only http, https and market addresses are opened.
bool IsAllowedRedirect(std::string_view url);

class ZRKAdsController final : public eng::Component, public IAdsInterface {
  ENG_COMPONENT(ZRKAdsController)
 public:
  static constexpr const char* kFileName = "zrk_ads_inhouse.dat";
  // A creative trickling in must not hold its download (and socket) open for good.
  static constexpr double kDownloadTimeoutSeconds = 60;
  // Builds the view of the entry to show.
  using OnOpenAd = std::function<void(const ZRKAdsData&)>;

  std::filesystem::path dataPath;
  ZRKAdsStore adsStore;
  eng::Ref<ZRKVideoAds> landscapeVideoAdsTemplate, verticalVideoAdsTemplate;
  eng::Ref<ZRKInterstitialAds> landscapeInterstitialAdsTemplate, verticalInterstitialAdsTemplate;

  static inline inhouse::AdsEvent<const ZRKAdsData&> OnAdClickEvent;
  static inline inhouse::AdsEvent<const ZRKAdsData&> OnAdOpenedEvent;
  static inline inhouse::AdsEvent<const ZRKAdsData&> OnAdCloseEvent;
  static inline inhouse::AdsEvent<const ZRKAdsData&, const std::exception&> OnAdOpenFailEvent;
  static inline inhouse::AdsEvent<const std::exception&> OnAdLoadFailEvent;

  // The registered controller of the current world, or none.
  static ZRKAdsController* Instance();

  void LoadAds();
  // Reads the store file; a missing or empty one leaves the store as it is, a damaged one is
  // logged as an error and leaves it too.
  void LoadZRKAdsData();
  // Throws std::runtime_error when the file cannot be written.
  void SaveZRKAdsData();
  // Asks for the current campaign; creatives already on disk update the store at once (not
  // saved), missing ones are downloaded side by side and saved as each arrives. A creative whose
  // name is not one plain file name is refused (logged) and skipped.
  void RequestAds();
  eng::Routine DownloadFile(AdsItem ads, std::filesystem::path folderPath,
                            std::function<void(const AdsItem&)> onComplete);

  std::optional<ZRKAdsData> GetAdsData(int type) const { return adsStore.GetAdsData(type); }
  void ShowAd(const std::optional<ZRKAdsData>& adsData, const OnOpenAd& onOpenAd);
  void ShowAd(int type, const OnOpenAd& onOpenAd);
  void OnShowIconAd(const OnOpenAd& onOpenAd) { ShowAd(static_cast<int>(ZRKAdsType::Icon), onOpenAd); }
  void OnShowBannderAd(const OnOpenAd& onOpenAd) { ShowAd(static_cast<int>(ZRKAdsType::Banner), onOpenAd); }
  void OnShowSquareAd(const OnOpenAd& onOpenAd) { ShowAd(static_cast<int>(ZRKAdsType::Square), onOpenAd); }
  // Landscape (width at least the height) asks for the landscape kind, else the portrait one.
  void OnShowInterstitialAd(const OnOpenAd& onOpenAd);
  void OnShowVideoAd(const OnOpenAd& onOpenAd);

  // Called by the views.
  void OnClickAd(const ZRKAdsData& adsData);
  void OnCLoseAd(const ZRKAdsData& adsData);

  // Ad provider. Readiness looks at both orientations.
  bool IsVideoRewardAdsReady() override;
  void LoadRewardedVideo() override {}
  void ShowVideoAds(std::function<void()> onUserEarnedReward, std::function<void()> onAdClosed) override;
  bool IsInterstitialAdsReady() override;
  void LoadInterstitial() override {}
  void ShowInterstitial() override;

  // Creative downloads not finished yet.
  std::size_t DownloadsInFlight() const { return *downloads_; }
  std::size_t StoreWrites() const { return storeWrites_; }

  void onCreate() override;
  void onDestroy() override;

 private:
  bool inert_ = false;
  eng::Ref<ZRKCore> core_;
  int loginListener_ = -1;
  std::shared_ptr<std::size_t> downloads_ = std::make_shared<std::size_t>(0);
  std::size_t storeWrites_ = 0;
};

}  // namespace calmora
