/*
 * Assembles the ads for the hub in two steps: first the service components, then the views that
 * show what they serve. buildAdsViews finds the services by looking them up on the same object, so
 * addAdsServices has to run before it; a service that is not found merely leaves its view unbuilt
 * or unconnected. Canvas sorting orders stack the layers, with the app-open cover at 55 between
 * the banner at 15 and the full-screen ad at 60.
 */
#include "game/ads/views/ads_hub.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ads/ads_controller.h"
#include "game/ads/app_open_ad_controller.h"
#include "game/ads/base_ads_controller.h"
#include "game/ads/collapsible_banner.h"
#include "game/ads/inhouse/zrk_ads_controller.h"
#include "game/ads/inhouse/zrk_ads_views.h"
#include "game/ads/mediation_controller.h"
#include "game/ads/native_ads_controller.h"
#include "game/ads/native_ads_mediation_plugin.h"
#include "game/ads/network_ads_controller.h"
#include "game/ads/views/banner_ad_view.h"
#include "game/ads/views/full_screen_ad_view.h"
#include "game/ads/views/inhouse_ad_views.h"
#include "game/ads/views/native_panel_view.h"
#include "game/ui/widgets.h"

namespace calmora {
namespace {

namespace ui = eng::ui;

// The mediation account's units (settings; the local networks serve any id).
constexpr const char* kInterUnit = "calmora-inter-0001";
constexpr const char* kRewardUnit = "calmora-reward-0001";
constexpr const char* kBannerUnit = "calmora-banner-0001";
constexpr const char* kMrecUnit = "calmora-mrec-0001";
constexpr const char* kNativeUnit = "calmora-native-0001";

// The cover under an app-open ad while it opens.
eng::GameObject& buildAppOpenCover(eng::Transform& root) {
  const auto& pal = theme::palette();
  ui::CanvasOptions o = theme::canvasOptions();
  o.sortingOrder = 55;  // over the loading screen, under the ad itself
  o.match = 0;
  auto& canvas = ui::makeCanvas("AppOpenCover", o, &root);
  // Replaces the scaler's match mode after the canvas is made; the banner and full-screen canvases
  // do the same, so all three scale alike.
  canvas.gameObject().getComponent<ui::CanvasScaler>()->matchMode = ui::CanvasScaler::MatchMode::Expand;
  auto& cover = ui::makeImage("PopupOverlayOpenAds", canvas.transform(), pal.background);
  ui::rectOf(cover.gameObject()).stretchToParent();
  auto& text = themed::makeLabel("Label", cover.transform(), "Opening ad\xE2\x80\xA6", theme::fonts().body, pal.inkSoft,
                             ui::TextAnchor::MiddleCenter);
  ui::rectOf(text.gameObject()).stretchToParent();
  // Handed over hidden: nothing here shows it again, that is up to the holder of the returned
  // object.
  cover.gameObject().setActive(false);
  return cover.gameObject();
}

}  // namespace

void addAdsServices(eng::GameObject& services) {
  auto& mediation = services.addComponent<MediationController>();
  mediation.ANDROID_INTER_AD_UNIT_ID = kInterUnit;
  mediation.ANDROID_REWARD_AD_UNIT_ID = kRewardUnit;
  mediation.ANDROID_BANNER_AD_UNIT_ID = kBannerUnit;
  mediation.ANDROID_MREC_AD_UNIT_ID = kMrecUnit;
  mediation.ANDROID_NATIVE_AD_UNIT_ID = kNativeUnit;
  services.addComponent<AdsController>();
  services.addComponent<NetworkAdsController>();
  services.addComponent<AppOpenAdController>();
  services.addComponent<CollapsibleBanner>();
  services.addComponent<NativeAdsController>();
  services.addComponent<NativeAdsMediationPlugin>();
  // The in-house ads: a pacing store with the controller as its provider. Made after the SDK
  // object, whose logins start them.
  eng::World& w = *eng::World::current();
  auto& inHouse = w.createObject("InHouseAds", &services.transform());
  inHouse.addComponent<BaseAdsController>();
  // The nesting matters: the script commands find the pacing store by asking this controller's
  // parent for it.
  w.createObject("ZRKAdsController", &inHouse.transform()).addComponent<ZRKAdsController>();
}

void buildAdsViews(eng::Transform& root, eng::GameObject& services) {
  if (auto* native = services.getComponent<NativeAdsController>()) NativeAdPanelView::Build(root, *native);
  BannerAdView::Build(root);
  eng::GameObject& cover = buildAppOpenCover(root);
  // A reference to the cover object itself, which stays owned by the scene under the root.
  if (auto* open = services.getComponent<AppOpenAdController>()) open->popupOverlayOpenAds = cover;
  FullScreenAdView::Build(root);
  // The controller sits two objects down, under InHouseAds, so a plain getComponent on the
  // services object would miss it.
  if (auto* inHouse = services.getComponentInChildren<ZRKAdsController>(true)) buildInHouseAdViews(root, *inHouse);
  // The icon sits in the menu's header, left of the shuffle and settings buttons.
  if (eng::Transform* header = root.find("Menu/MenuCanvas/Header")) {
    auto& icon = BuildInHouseIcon(*header, 120);
    // Measured from the middle of the header's right edge, so the icon keeps its distance from the
    // buttons there when the header's width changes.
    ui::placeAt(ui::rectOf(icon.gameObject()), {1, 0.5f}, {-350, -10}, {120, 120});
  }
}

}  // namespace calmora
