#pragma once
// The one native ad of the second network, shown in a panel the hub lays into its popups. One
// ad is loaded at start and kept; a fresh one is asked for after every hide.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ads/sdk/network_ads_sdk.h"
#include "engine/loop/services.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace calmora {

// What the panel's view draws.
struct NativeAdContent {
  std::optional<AdImage> icon, adChoices, image;
  std::vector<AdImage> adTextures;
  std::string headline, body, callToAction, advertiser;
  bool hasIcon = false;  // the layout with the icon, else the one with adHeadlineNoIcon
};

class NativeAdsController : public eng::Component {
  ENG_COMPONENT(NativeAdsController)
 public:
  std::string AD_UNIT_ID = "calmora-local-native-00000000000000000";  // a setting
  std::shared_ptr<INativeAd> nativeAd;
  bool IsLoadNativeAds = false;
  bool isShowAd = false;
  bool isLoadingAd = false;
  // Scene objects of the panel (set by the view; each may be absent).
  eng::Ref<eng::GameObject> nativeAdPanel, ShowIsConnected;
  eng::Ref<eng::GameObject> adIcon, adChoices, adImage, adHeadline, adHeadlineNoIcon, adCallToAction, adAdvertiser;
  std::vector<eng::Ref<eng::GameObject>> objAdImgViews;
  NativeAdContent content;
  bool panelShown = false;

  void onCreate() override;
  void start() override;
  void onDestroy() override;
  void update() override;

  void RequestNativeAd();
  void ShowNativeAds();
  void HideNativeAds();
  void OnRemoveNativeAds();
  void DisplayNativeAd();
  void HandleNativeAdLoaded(std::shared_ptr<INativeAd> ad);
  void HandleNativeAdFailedToLoad(const AdError& error);
  void HandleNativeAdOnClickEvent(const std::string& event);
  void HandleNativeAdOnPaidEvent(const AdValue& value);

 private:
  void setPanel(bool shown);
  std::shared_ptr<INativeAdLoader> loader_;
};

}  // namespace calmora
