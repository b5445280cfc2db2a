/*
 * Runs a native ad slot from waiting to paid impression. onCreate fixes the ad unit and slot id,
 * start creates the ad in the plugin, and physicsUpdate waits until the slot is on screen before
 * InitNativeAds shows a ready ad or loads one first. Panel, texts, click targets and revenue
 * reports follow only when the plugin's show call succeeds. Results arrive later from the plugin's
 * polling, so the callbacks hold an eng::Ref and check it for null.
 */
#include "game/ads/native_ads_mediation_controller.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "game/ads/ad_view_active.h"
#include "game/ads/ads_activity.h"
#include "game/ads/ads_hub_bridge.h"
#include "game/ads/mediation_controller.h"
#include "game/ads/sdk/ad_sdks.h"

namespace calmora {
namespace {
std::string mediationPlatform() {
  auto* m = eng::service<MediationController>();
  return m ? m->adPlatformName : std::string(MediationController::kPlatformName);
}
std::string mediationAttributionSource() {
  auto* m = eng::service<MediationController>();
  return m ? m->attributionSource : std::string(MediationController::kPlatformName);
}
}  // namespace

std::function<std::optional<eng::Vec2>()> NativeAdsMediationController::screenTopRightWorld;

NativeAdsMediationPlugin* NativeAdsMediationController::plugin() { return NativeAdsMediationPlugin::Instance(); }

void NativeAdsMediationController::onCreate() {
  auto* m = eng::service<MediationController>();
  adUnitID = isUseID2 ? adUnitID2 : (m ? m->ANDROID_NATIVE_AD_UNIT_ID : std::string());
  // With isNotInitId set, the idAds assigned beforehand is kept.
  if (!isNotInitId)
    if (auto* p = plugin()) idAds = p->GetIdLayoutNative();
  setPanel(false);
  setActive(loadingAdsStatus, true);
  SetActiveInfoAds(false);
}

void NativeAdsMediationController::start() {
  if (auto* p = plugin()) {
    int id = idAds;
    p->CreateNativeAds(idAds, adUnitID, [id] { eng::log::debug("Native Ads {} is initialize!", id); }, nullptr);
  }
  // One-shot preload: LoadAds fetches an ad but shows nothing. While the flag is still set, the
  // delayed call in physicsUpdate skips InitNativeAds.
  if (isLoadNativeBannerFeatureStart) {
    isLoadNativeBannerFeatureStart = false;
    LoadAds();
  }
}

// Clearing isInit makes physicsUpdate repeat the on-screen check, so the slot tries to show an ad
// again after it is re-enabled.
void NativeAdsMediationController::onEnable() { isInit = false; }

void NativeAdsMediationController::onDisable() {
  isInit = false;
  if (isLoadAdsDisable) LoadAds();
}

void NativeAdsMediationController::physicsUpdate() {
  if (isInit) return;
  bool onScreen = true;
  if (eng::service<AdsHubBridge>()->toyName() == "MENU" && screenTopRightWorld) {
    if (auto corner = screenTopRightWorld()) {
      // The bounds mirror the corner about the world origin, so the test fits a view centred
      // there. With the corner at (5, 9) the margin gives (7, 11): a slot at x = 6 passes, one at
      // x = 7 does not, because the comparisons are strict.
      posScreen = {corner->x + kScreenMargin, corner->y + kScreenMargin};
      auto p = transform().position();
      posNative = {p.x, p.y};
      onScreen = -posScreen.x < posNative.x && posNative.x < posScreen.x && -posScreen.y < posNative.y &&
                 posNative.y < posScreen.y;
    }
  }
  isInScreen = onScreen;
  if (!onScreen) return;
  eng::log::debug("Init Native Ads In Screen");
  // Set before the delay so that further physics steps do not queue the call again.
  isInit = true;
  callLater("InitNativeAds", 0.1f, [this] {
    if (!isLoadNativeBannerFeatureStart) InitNativeAds();
  });
}

void NativeAdsMediationController::onDestroy() {
  auto* p = plugin();
  if (!p) return;
  if (isDestroyAds) {
    p->SetNativeLayout(idAds);
    p->DestroyNativeAds(idAds);
  }
  if (isDestroyInitAdsNew) LoadAds();
}

void NativeAdsMediationController::setPanel(bool shown) {
  panelShown = shown;
  setActive(panelAds, shown);
}

void NativeAdsMediationController::SetActiveInfoAds(bool bl) {
  // panelAds and loadingAdsStatus are left out because they are switched separately, opposite to
  // each other.
  for (auto* r : {&txtTitle, &txtDes, &txtInstall, &txtAdvertiser, &txtMessage, &iconApp, &imageContent, &iconChoces,
                  &starRating, &btnAction, &adImage})
    setActive(*r, bl);
}

// Three cases: the plugin holds a ready ad, which is shown; nothing is loaded, so a load starts
// and shows the ad on success; or isAdsLoader is set although the plugin reports none, and showing
// is tried anyway.
void NativeAdsMediationController::InitNativeAds() {
  auto* p = plugin();
  if (!p || !gameObject().activeInHierarchy()) return;
  if (p->GetIdAdsLoaders(idAds)) {
    eng::log::debug("Native Ads Show Now");
    OnShowNativeAds(nullptr);
  } else if (!isAdsLoader) {
    eng::Ref<NativeAdsMediationController> ref(this);
    p->LoadNativeAds(
        idAds,
        [ref] {
          eng::log::debug("Load Native Ads Success");
          auto* s = ref.get();
          if (!s) return;
          s->isAdsLoader = true;
          // An ad that arrives while the slot is inactive is not shown, but isAdsLoader stays set
          // for the next InitNativeAds.
          if (!s->gameObject().activeInHierarchy()) return;
          try {
            s->OnShowNativeAds(nullptr);
          } catch (const std::exception& e) {
            eng::log::debug("Object Native null: {}", e.what());
          }
        },
        [] { eng::log::debug("Load Native Ads Fail"); });
  } else {
    OnShowNativeAds(nullptr);
  }
}

// Success means that the impression was reported paid, which can take about two seconds; until
// then the panel is left as it was. callShowSuccess runs last, and not at all on failure.
void NativeAdsMediationController::OnShowNativeAds(std::function<void()> callShowSuccess) {
  auto* p = plugin();
  if (!p) return;
  eng::log::debug("Native Ads Showing");
  eng::Ref<NativeAdsMediationController> ref(this);
  p->OnShowAdsNative(
      idAds, nullptr,
      [ref, callShowSuccess] {
        auto* s = ref.get();
        auto* pl = plugin();
        if (!s || !pl) return;
        s->setPanel(true);
        setActive(s->loadingAdsStatus, false);
        eng::log::debug("Native Ads Show Success");
        s->isAdsLoader = false;
        s->SetActiveInfoAds(true);
        s->SetInfoAdsUI();
        s->RegisterObject();
        // Must be filled before the calls below: noteShown takes the placement from it and both
        // revenue reports read it.
        s->nativeAdsInfo = NativeAdsInfo{pl->GetAdUnitID(),           NativeAdsMediationPlugin::GetAdUnitName(),
                                         pl->GetNetworkName(s->idAds), NativeAdsMediationPlugin::GetAdFormat(),
                                         pl->GetAdRevenue(s->idAds),   pl->GetPlacement(s->idAds)};
        if (auto* a = AdsActivity::current()) a->noteShown(AdKind::Native, s->nativeAdsInfo.placement);
        s->TrackAnalyticsRevenue();
        s->TrackAttributionRevenue();
        if (callShowSuccess) callShowSuccess();
      },
      [ref] {
        // The plugin has already destroyed the ad at this point, so the flag must drop or the next
        // InitNativeAds would try to show it instead of loading another.
        if (auto* s = ref.get()) s->isAdsLoader = false;
        eng::log::debug("Native Ads has not been loaded");
      });
}

// Fetches only the pieces whose element exists, which spares bridge calls and picture decoding.
// Fields of absent elements keep their earlier value.
void NativeAdsMediationController::SetInfoAdsUI() {
  auto* p = plugin();
  if (!p) return;
  if (iconApp) content.icon = p->GetIcon(idAds);
  if (txtAdvertiser) content.advertiser = p->GetAdvertiserTxt(idAds);
  if (iconChoces) content.adChoices = p->GetImageAdChoices(idAds);
  if (starRating) {
    content.rating = p->GetStarRating(idAds);
    content.starRating = p->GetStarRatingDouble(idAds);
  }
  if (txtTitle) content.title = p->GetTitleTxt(idAds);
  if (txtDes) content.body = p->GetBodyTxt(idAds);
  if (imageContent) content.image = p->GetImageContent(idAds);
  if (txtInstall) content.install = p->GetInstallTxt(idAds);
}

void NativeAdsMediationController::RegisterObject() {
  auto* p = plugin();
  if (!p) return;
  p->RegisterIcon(iconApp.get(), idAds);
  p->RegisterTitle(txtTitle.get(), idAds);
  p->RegisterBodyText(txtDes.get(), idAds);
  p->RegisterAdvertiserTxt(txtAdvertiser.get(), idAds);
  p->RegisterImageContent(imageContent.get(), idAds);
  p->RegisterAdChoces(iconChoces.get(), idAds);
  p->RegisterInstall(txtInstall.get(), idAds);
  p->RegisterStarRating(starRating.get(), idAds);
}

// The currency is fixed because the stored revenue is in US dollars. Revenue text that could not
// be parsed arrives as 0 and is still sent.
void NativeAdsMediationController::TrackAnalyticsRevenue() {
  const NativeAdsInfo& i = nativeAdsInfo;
  sendAdsAnalytics("ad_impression", {{"ad_platform", mediationPlatform()},
                                     {"ad_source", i.networkName},
                                     {"ad_unit_name", i.adUnitName},
                                     {"ad_format", i.adFormat},
                                     {"value", i.revenue},
                                     {"currency", "USD"}});
  eng::log::debug("Native ad impression {} {} {} {}", i.networkName, i.adUnitName, i.adFormat, i.revenue);
}

void NativeAdsMediationController::TrackAttributionRevenue() {
  const NativeAdsInfo& i = nativeAdsInfo;
  attributionSdk().trackAdRevenue({mediationAttributionSource(), i.revenue, "USD", i.networkName, i.adUnitName,
                                   i.placement});
  eng::log::debug("Native ad attribution {} {} {} {}", i.networkName, i.adUnitName, i.revenue, i.placement);
}

// Preload only: success sets isAdsLoader and leaves showing to InitNativeAds. An ad the plugin
// already holds for this id is kept and no new load starts.
void NativeAdsMediationController::LoadAds() {
  eng::log::debug("Load Native Ads, LoadAds()");
  auto* p = plugin();
  if (!p || p->GetIdAdsLoaders(idAds)) return;
  eng::Ref<NativeAdsMediationController> ref(this);
  p->LoadNativeAds(
      idAds,
      [ref] {
        eng::log::debug("Load Native Ads Success");
        if (auto* s = ref.get()) s->isAdsLoader = true;
      },
      [ref] {
        eng::log::debug("Load Native Ads Fail");
        if (auto* s = ref.get()) s->isAdsLoader = false;
      });
}

}  // namespace calmora
