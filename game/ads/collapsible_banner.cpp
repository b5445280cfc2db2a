/*
 * Owns one banner view and replaces it whenever LoadAd runs. LoadAd creates the view, attaches the
 * listeners, requests an ad and leaves the view hidden, so nothing appears until ShowAd. The load
 * events set isRealy, which ShowAd reads to decide whether the present view will do or a new one
 * is needed. isShowing follows the show and hide calls and says nothing about whether an ad has
 * arrived.
 */
#include "game/ads/collapsible_banner.h"

#include "engine/core/log.h"
#include "game/ads/ads_activity.h"
#include "game/ads/network_ads_controller.h"
#include "game/ads/sdk/ad_sdks.h"

namespace calmora {
namespace {
const char* const kBannerName = "Collapsible Banner";
}

void CollapsibleBanner::onCreate() { eng::provideService(*this); }
void CollapsibleBanner::onDestroy() { eng::withdrawService(*this); }

void CollapsibleBanner::LoadAd() {
  eng::log::debug("Creating banner view.");
  // Without this the replaced view would be dropped without its destroy call.
  if (bannerView) DestroyAd();
  bannerView = networkAdsSdk().createBannerView(AD_UNIT_ID, AdSize::Banner(), AdPosition::Bottom);
  isShowing = true;  // a new view shows until hidden
  // Attached before loadAd so that a result delivered at once is still heard.
  ListenToAdEvents();
  eng::log::debug("Banner view created.");
  AdRequest request;
  request.extras["collapsible"] = "bottom";
  eng::log::debug("Loading banner ad.");
  bannerView->loadAd(request);
  HideAd();
}

void CollapsibleBanner::ShowAd() {
  if (bannerView) {
    eng::log::debug("Showing banner view.");
    bannerView->show();
    isShowing = true;
  }
  // Also true while the first load is still pending, in which case that view is replaced too.
  // LoadAd ends by hiding the new view, hence the second show.
  if (!isRealy) {
    LoadAd();
    if (bannerView) {
      eng::log::debug("Showing banner view.");
      bannerView->show();
      isShowing = true;
    }
  }
}

void CollapsibleBanner::HideAd() {
  if (!bannerView) return;
  eng::log::debug("Hiding banner view.");
  bannerView->hide();
  isShowing = false;
}

void CollapsibleBanner::DestroyAd() {
  eng::log::debug("Destroying banner view.");
  if (bannerView) bannerView->destroy();
  bannerView.reset();
  isShowing = false;
}

void CollapsibleBanner::ListenToAdEvents() {
  eng::Ref<CollapsibleBanner> ref(this);
  // Weak, because the view holds these listeners and a shared pointer in them would keep it alive
  // after DestroyAd.
  std::weak_ptr<IBannerView> weak = bannerView;
  bannerView->onBannerAdLoaded.addListener([ref, weak] {
    auto v = weak.lock();
    eng::log::debug("Banner view loaded an ad with response : {}", v ? v->getResponseInfo().toString() : "");
    auto* s = ref.get();
    // A late result from a view that has since been replaced must not change the flag of the
    // current one.
    if (s && v == s->bannerView) s->isRealy = true;
  });
  bannerView->onBannerAdLoadFailed.addListener([ref, weak](const AdError& error) {
    auto* s = ref.get();
    if (s && weak.lock() == s->bannerView) s->isRealy = false;
    eng::log::error("Banner view failed to load an ad with error : {}", error.toString());
  });
  bannerView->onAdPaid.addListener([weak](AdValue value) {
    eng::log::debug("Banner view paid {} {}.", value.value, value.currencyCode);
    auto v = weak.lock();
    // If the view is already gone the revenue is still reported, with empty adapter details.
    AdapterResponseInfo info = v ? v->getResponseInfo().loadedAdapterResponseInfo : AdapterResponseInfo{};
    NetworkAdsController::TrackAttributionRevenue(value, info, kBannerName);
    NetworkAdsController::TrackAnalyticsRevenue(value, info, kBannerName, kBannerName);
  });
  bannerView->onAdImpressionRecorded.addListener([] {
    eng::log::debug("Banner view recorded an impression.");
    if (auto* a = AdsActivity::current()) a->noteShown(AdKind::Banner, kBannerName);
  });
  bannerView->onAdClicked.addListener([] { eng::log::debug("Banner view was clicked."); });
  bannerView->onAdFullScreenContentOpened.addListener([] { eng::log::debug("Banner view full screen content opened."); });
  bannerView->onAdFullScreenContentClosed.addListener([] { eng::log::debug("Banner view full screen content closed."); });
}

}  // namespace calmora
