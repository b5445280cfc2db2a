/*
 * Runs the app-open ad through a cycle of load, show, close and load again. During start OnLoaded
 * shows the ad by itself, and closing it reaches EndShow, which starts the next load and then runs
 * callShowFirst to end the loading screen. Once isFirstOpen is set, a loaded ad stays in appOpenAd
 * until the app comes to the foreground. isShowAd covers the time from the accepted request to the
 * end of the show and keeps a second ShowAd out.
 */
#include "game/ads/app_open_ad_controller.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/time/time_state.h"
#include "game/ads/ads_activity.h"
#include "game/ads/ads_hub_bridge.h"
#include "game/ads/mediation_controller.h"
#include "game/ads/network_ads_controller.h"
#include "game/ads/sdk/ad_sdks.h"
#include "game/services/hub_bridge.h"

namespace calmora {

void AppOpenAdController::onCreate() {
  eng::provideService(*this);
  setOverlay(false);
  eng::Ref<AppOpenAdController> ref(this);
  appStateEvent_ = &networkAdsSdk().appStateChanged();
  // The listener holds a Ref, so an event that comes after the component is gone does nothing. The
  // event's address is kept because onDestroy needs it to remove the listener.
  appStateListener_ = appStateEvent_->addListener([ref](AppState state) {
    if (auto* s = ref.get()) s->OnAppStateChanged(state);
  });
  callShowFirst = [] { eng::service<AdsHubBridge>()->openComplete(); };
}

void AppOpenAdController::onDestroy() {
  if (appStateEvent_) appStateEvent_->removeListener(appStateListener_);
  eng::withdrawService(*this);
}

void AppOpenAdController::setOverlay(bool shown) {
  overlayShown_ = shown;
  if (auto* o = popupOverlayOpenAds.get()) o->setActive(shown);
}

void AppOpenAdController::SetFirstOpen() {
  isFirstOpen = true;
  // With the callback cleared, neither EndShow nor the last failed retry can end the loading
  // screen again.
  callShowFirst = nullptr;
}

void AppOpenAdController::LoadAd() {
  eng::Time::setTimeScale(1);
  isShowAd = false;
  // The old ad is destroyed before the request, so appOpenAd is empty until OnLoaded stores the
  // new one, and ShowAd finds nothing to show in between.
  if (appOpenAd) DestroyAd();
  eng::log::debug("Loading app open ad.");
  eng::Ref<AppOpenAdController> ref(this);
  networkAdsSdk().loadAppOpenAd(adUnitId, AdRequest{},
                                [ref](std::shared_ptr<IAppOpenAd> ad, std::optional<AdError> error) {
                                  if (auto* s = ref.get()) s->OnLoaded(std::move(ad), std::move(error));
                                });
}

void AppOpenAdController::OnLoaded(std::shared_ptr<IAppOpenAd> ad, std::optional<AdError> error) {
  if (ad && !error) {
    // Handlers go on before the ad can be shown below, so that its opened and closed events are
    // not missed.
    RegisterEventHandlers(ad);
    eng::log::debug("App open ad loaded with response : {}", ad->getResponseInfo().toString());
    appOpenAd = std::move(ad);
    if (!isFirstOpen) {
      eng::service<AdsHubBridge>()->status("Showing App Open Ads");
      ShowAd();
    }
    return;
  }
  if (error) eng::log::error("App open ad failed to load an ad with error : {}", error->toString());
  else eng::log::error("Unexpected error: App open ad load event fired with  null ad and null error.");
  if (isFirstOpen) return;
  // When each load answers after LoadAd has returned, failures with the count at 0, 1 and 2 each
  // start a reload, and the fourth failure finds 3 and lets the loading screen end without an ad.
  if (coundLoadAds < kLoadRetries) {
    eng::log::debug("Load ad count: {}", coundLoadAds);
    LoadAd();
    ++coundLoadAds;
  } else {
    eng::log::debug("No open ads. call loading");
    // Through callShowFirst, so a later ad cannot end the loading screen a second time.
    auto first = std::move(callShowFirst);
    callShowFirst = nullptr;
    if (first) first();
  }
}

void AppOpenAdController::ShowAd() {
  if (isShowAd) return;
  eng::log::debug("Call show open ad");
  if (appOpenAd && appOpenAd->canShowAd() && eng::service<HubBridge>()->connected()) {
    if (auto* m = eng::service<MediationController>()) m->HideBanner();
    setOverlay(true);
    isShowAd = true;  // already "about to be" on screen: a second call during the wait does nothing
    // A weak pointer, so the wait does not keep a destroyed ad alive. Comparing it with appOpenAd
    // afterwards also catches a LoadAd that has put another ad in its place.
    std::weak_ptr<IAppOpenAd> held = appOpenAd;
    callLater("ShowAd", 0.1f, [this, held] {
      auto ad = held.lock();
      if (!ad || ad != appOpenAd || !ad->canShowAd()) {  // replaced or destroyed meanwhile
        setOverlay(false);
        isShowAd = false;
        return;
      }
      eng::log::debug("Showing app open ad.");
      ad->show();
      // Set only once the ad is really shown: the reload in EndShow then stores its ad where it
      // would otherwise show it at once.
      isFirstOpen = true;
      isShowAd = true;
    });
    return;
  }
  eng::service<AdsHubBridge>()->status("Not Show App Open Ads");
  eng::log::error("App open ad is not ready yet.");
  LoadAd();
}

void AppOpenAdController::OnAppStateChanged(AppState state) {
  try {
    eng::log::debug("App State changed to : {}", appStateName(state));
    // Before the first show a return to the app is ignored, since OnLoaded shows the ad itself. If
    // the app comes to the foreground while an ad is still up, isShowAd makes ShowAd return at
    // once.
    if (state == AppState::Foreground && isFirstOpen) ShowAd();
  } catch (const std::exception& e) {
    eng::log::debug("OnAppStateChanged Error: {}", e.what());
    LoadAd();
  }
}

void AppOpenAdController::RegisterEventHandlers(const std::shared_ptr<IAppOpenAd>& ad) {
  eng::Ref<AppOpenAdController> ref(this);
  // The ad owns these handlers, so a shared pointer captured in one would keep the ad alive
  // through itself.
  std::weak_ptr<IAppOpenAd> weak = ad;
  ad->onAdPaid.addListener([weak](AdValue value) {
    eng::log::debug("App open ad paid {} {}.", value.value, value.currencyCode);
    auto a = weak.lock();
    AdapterResponseInfo info = a ? a->getResponseInfo().loadedAdapterResponseInfo : AdapterResponseInfo{};
    NetworkAdsController::TrackAnalyticsRevenue(value, info, "Open ads", "Open ads");
    NetworkAdsController::TrackAttributionRevenue(value, info, "Open ads");
  });
  ad->onAdImpressionRecorded.addListener([] { eng::log::debug("App open ad recorded an impression."); });
  ad->onAdClicked.addListener([] { eng::log::debug("App open ad was clicked."); });
  ad->onAdFullScreenContentOpened.addListener([] {
    eng::log::debug("App open ad full screen content opened.");
    if (auto* a = AdsActivity::current()) a->noteShown(AdKind::AppOpen, "Open ads");
  });
  ad->onAdFullScreenContentClosed.addListener([ref] {
    eng::log::debug("App open ad full screen content closed.");
    if (auto* a = AdsActivity::current()) a->noteClosed();
    if (auto* s = ref.get()) s->EndShow();
  });
  ad->onAdFullScreenContentFailed.addListener([ref](const AdError& error) {
    eng::log::error("App open ad failed to open full screen content with error : {}", error.toString());
    if (auto* s = ref.get()) s->EndShow();
  });
}

// Runs both when the ad closes and when it fails to open, so a failed show cannot leave the
// overlay up or the loading screen waiting. The banner that ShowAd hid comes back only if the menu
// has opened.
void AppOpenAdController::EndShow() {
  setOverlay(false);
  if (eng::service<AdsHubBridge>()->menuOpened())
    if (auto* m = eng::service<MediationController>()) m->ShowBanner(0.1f);
  LoadAd();
  if (callShowFirst) {
    // Moved out and cleared before the call, so it runs once even if it leads back here.
    auto first = std::move(callShowFirst);
    callShowFirst = nullptr;
    first();
  }
  isShowAd = false;
}

void AppOpenAdController::DestroyAd() {
  if (!appOpenAd) return;
  eng::log::debug("Destroying app open ad.");
  appOpenAd->destroy();
  appOpenAd.reset();
}

}  // namespace calmora
