/*
 * Loads native ads one at a time, copies each into the content the panel draws, and opens or
 * closes that panel. RequestNativeAd creates a loader whose events lead to HandleNativeAdLoaded,
 * which stores the ad and calls DisplayNativeAd to fill the content and register the scene
 * objects. ShowNativeAds opens the panel only if an ad has loaded and the device is online.
 * isShowAd is shared with MediationController, which holds the banner back while it is true.
 */
#include "game/ads/native_ads_controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/iplatform.h"
#include "engine/platform/platform_access.h"
#include "engine/scene/game_object.h"
#include "engine/time/time_state.h"
#include "game/ads/ad_view_active.h"
#include "game/ads/ads_activity.h"
#include "game/ads/mediation_controller.h"
#include "game/ads/network_ads_controller.h"
#include "game/ads/sdk/ad_sdks.h"
#include "game/services/hub_bridge.h"

#include <algorithm>

namespace calmora {

void NativeAdsController::onCreate() { eng::provideService(*this); }

void NativeAdsController::start() {
  // The main picture is one of the ad's picture views.
  if (adImage && std::find(objAdImgViews.begin(), objAdImgViews.end(), adImage) == objAdImgViews.end())
    objAdImgViews.push_back(adImage);
}

void NativeAdsController::onDestroy() { eng::withdrawService(*this); }

void NativeAdsController::update() {
  if (auto* mark = ShowIsConnected.get()) {
    bool online = eng::service<HubBridge>()->connected();
    // Comparing first means setActive is called only when the connection state changes, not every
    // frame.
    if (mark->activeSelf() != online) mark->setActive(online);
  }
}

void NativeAdsController::setPanel(bool shown) {
  panelShown = shown;
  setActive(nativeAdPanel, shown);
}

// Sets the time scale back to 1 even when a request is already running and nothing else happens.
// IsLoadNativeAds is left alone, so the ad already held can still be shown while its successor
// loads.
void NativeAdsController::RequestNativeAd() {
  eng::Time::setTimeScale(1);
  // Both load handlers clear this flag; a new outcome that did not would block every later
  // request.
  if (isLoadingAd) return;
  isShowAd = false;
  isLoadingAd = true;
  eng::log::debug("Request native");
  // Kept in a member so the loader outlives this function while its load is running.
  loader_ = networkAdsSdk().createNativeAdLoader(AD_UNIT_ID);
  eng::Ref<NativeAdsController> ref(this);
  loader_->onNativeAdLoaded.addListener([ref](std::shared_ptr<INativeAd> ad) {
    if (auto* s = ref.get()) s->HandleNativeAdLoaded(std::move(ad));
  });
  loader_->onAdFailedToLoad.addListener([ref](const AdError& error) {
    if (auto* s = ref.get()) s->HandleNativeAdFailedToLoad(error);
  });
  loader_->onNativeAdClicked.addListener([ref](const std::string& event) {
    if (auto* s = ref.get()) s->HandleNativeAdOnClickEvent(event);
  });
  // Loading starts only after the listeners are in place, so even an immediate result is heard.
  loader_->loadAd(AdRequest{});
}

void NativeAdsController::HandleNativeAdLoaded(std::shared_ptr<INativeAd> ad) {
  isLoadingAd = false;
  eng::log::debug("Native ad loaded.");
  nativeAd = std::move(ad);
  IsLoadNativeAds = true;
  eng::Ref<NativeAdsController> ref(this);
  // The listener lives inside the ad, so a shared pointer here would make the ad own itself and
  // never be freed.
  std::weak_ptr<INativeAd> weak = nativeAd;
  nativeAd->onPaidEvent.addListener([ref, weak](AdValue value) {
    auto* s = ref.get();
    // A payment from an ad that has since been replaced is ignored, because the handler takes its
    // network details from the current one.
    if (s && weak.lock() == s->nativeAd) s->HandleNativeAdOnPaidEvent(value);
  });
  eng::log::debug("Native ad loaded with response : {}", nativeAd->getResponseInfo().toString());
  DisplayNativeAd();
}

void NativeAdsController::HandleNativeAdFailedToLoad(const AdError& error) {
  eng::log::debug("Native ad failed to load: {}", error.message);
  isLoadingAd = false;
}

void NativeAdsController::HandleNativeAdOnClickEvent(const std::string& event) {
  eng::log::debug("Native ad On Click: {}", event);
}

void NativeAdsController::HandleNativeAdOnPaidEvent(const AdValue& value) {
  eng::log::debug("Native ad On Paid: Value Start: {} {} {}", value.value, NetworkAdsController::Amount(value),
                  value.currencyCode);
  AdapterResponseInfo info = nativeAd ? nativeAd->getResponseInfo().loadedAdapterResponseInfo : AdapterResponseInfo{};
  NetworkAdsController::TrackAttributionRevenue(value, info, "Native");
  NetworkAdsController::TrackAnalyticsRevenue(value, info, "Native ads", "Native");
  // The ad is noted as shown when its impression is paid, not when the panel opens.
  if (auto* a = AdsActivity::current()) a->noteShown(AdKind::Native, "Native ads");
}

void NativeAdsController::DisplayNativeAd() {
  if (!nativeAd) return;
  // Starting from empty content keeps pictures or text of the previous ad from lingering when the
  // new one lacks them.
  content = NativeAdContent{};
  content.icon = nativeAd->getIconTexture();
  content.adChoices = nativeAd->getAdChoicesLogoTexture();
  content.adTextures = nativeAd->getImageTextures();
  content.headline = nativeAd->getHeadlineText();
  content.body = nativeAd->getBodyText();
  content.callToAction = nativeAd->getCallToActionText();
  content.advertiser = nativeAd->getAdvertiserText();
  // One picture is drawn at random as the main one; with no pictures, content.image stays empty.
  if (!content.adTextures.empty())
    content.image = content.adTextures[eng::Random::global().range(0, static_cast<int>(content.adTextures.size()))];
  else
    eng::log::debug("Native Mes: Null Image Textures");
  nativeAd->registerAdChoicesLogoGameObject(adChoices);
  nativeAd->registerImageGameObjects(objAdImgViews);
  nativeAd->registerCallToActionTextGameObject(adCallToAction);
  nativeAd->registerAdvertiserTextGameObject(adAdvertiser);
  // Only the headline object of the chosen layout is registered, matching the one that is made
  // active.
  content.hasIcon = content.icon.has_value();
  if (!content.hasIcon) {
    setActive(adHeadlineNoIcon, true);
    setActive(adIcon, false);
    setActive(adHeadline, false);
    eng::log::debug("Native Mes: Null Icon");
    nativeAd->registerHeadlineTextGameObject(adHeadlineNoIcon);
  } else {
    setActive(adHeadlineNoIcon, false);
    setActive(adIcon, true);
    setActive(adHeadline, true);
    nativeAd->registerIconImageGameObject(adIcon);
    eng::log::debug("Native Mes: Icon SS");
    nativeAd->registerHeadlineTextGameObject(adHeadline);
  }
}

void NativeAdsController::ShowNativeAds() {
  if (!IsLoadNativeAds) {
    isShowAd = false;
    RequestNativeAd();
    return;
  }
  if (eng::currentPlatform().reachability() == eng::Reachability::Offline) {
    // Marks the held ad as not loaded, so the next ShowNativeAds requests a fresh one instead of
    // opening the panel.
    IsLoadNativeAds = false;
    isShowAd = false;
    return;
  }
  setPanel(true);
  // Set before hiding the banner, so a delayed ShowBanner finds the flag and gives up.
  isShowAd = true;
  if (auto* m = eng::service<MediationController>()) m->HideBanner();
}

void NativeAdsController::HideNativeAds() {
  // Must be cleared before ShowBanner below, which returns at once while it is true.
  isShowAd = false;
  setPanel(false);
  RequestNativeAd();
  if (auto* m = eng::service<MediationController>()) m->ShowBanner(0.1f);
}

// Closes the panel without requesting another ad or bringing the banner back, unlike
// HideNativeAds.
void NativeAdsController::OnRemoveNativeAds() {
  isShowAd = false;
  setPanel(false);
}

}  // namespace calmora
