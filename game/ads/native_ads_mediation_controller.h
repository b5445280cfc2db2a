#pragma once
// One native-ad slot in a hub screen: waits until it is on screen, loads and shows an ad through
// the plugin, fills its texts and pictures, forwards clicks and reports the paid impression.
#include "engine/core/math/vec2.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ads/native_ads_info.h"
#include "game/ads/native_ads_mediation_plugin.h"

#include <functional>
#include <optional>
#include <string>

namespace calmora {

// What the slot's view draws.
struct NativeSlotContent {
  std::string title, body, install, advertiser;
  PluginPicture icon, image, adChoices, rating;
  double starRating = 0;
};

class NativeAdsMediationController : public eng::Component {
  ENG_COMPONENT(NativeAdsMediationController)
 public:
  // The world point of the screen's top-right corner, from the view's camera. Without one every
  // slot counts as on screen.
  static std::function<std::optional<eng::Vec2>()> screenTopRightWorld;
  // Margin around the screen within which a slot of the menu counts as on screen.
  static constexpr float kScreenMargin = 2;

  std::string adUnitID, adUnitID2;
  bool isUseID2 = false;
  int idAds = 0;
  bool isNotInitId = false;
  // Elements of the slot (set by the view; each may be absent).
  eng::Ref<eng::GameObject> iconApp, imageContent, iconChoces, starRating;
  eng::Ref<eng::GameObject> txtTitle, txtDes, txtInstall, txtAdvertiser, txtMessage;
  eng::Ref<eng::GameObject> btnAction, adImage, panelAds, loadingAdsStatus;
  NativeAdsInfo nativeAdsInfo;
  NativeSlotContent content;
  bool isLoadNativeBannerFeatureStart = false;
  bool isDestroyAds = false;
  bool isDestroyInitAdsNew = false;
  bool isLoadAdsDisable = false;
  bool isAdsLoader = false;
  eng::Vec2 posScreen, posNative;
  bool isInScreen = false;
  bool isInit = false;
  float posYNoAds = 100;
  bool panelShown = false;  // panelAds is on screen

  void onCreate() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void physicsUpdate() override;
  void onDestroy() override;

  void SetActiveInfoAds(bool bl);
  void InitNativeAds();
  void OnShowNativeAds(std::function<void()> callShowSuccess);
  void SetInfoAdsUI();
  void RegisterObject();
  void TrackAnalyticsRevenue();
  void TrackAttributionRevenue();
  void LoadAds();

 private:
  static NativeAdsMediationPlugin* plugin();
  void setPanel(bool shown);
};

}  // namespace calmora
