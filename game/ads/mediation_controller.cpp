/*
 * Starts the mediation SDK, then keeps interstitials and rewarded videos loading, shows them and
 * reports paid impressions. InitMediation must come first; the SDK's initialized event leads to
 * OnSdkInitialized, which hooks up the handlers, asks for the first ads and starts the app-open,
 * native and banner controllers. A show call stores the caller's callbacks in members, and the
 * later SDK events invoke them and load the next ad. Banner and native calls are passed on to
 * their own controllers, found as services at the time of the call.
 */
#include "game/ads/mediation_controller.h"

#include "engine/core/log.h"
#include "engine/platform/iplatform.h"
#include "engine/platform/platform_access.h"
#include "engine/time/time_state.h"
#include "game/ads/ads_activity.h"
#include "game/ads/ads_hub_bridge.h"
#include "game/ads/app_open_ad_controller.h"
#include "game/ads/collapsible_banner.h"
#include "game/ads/native_ads_controller.h"
#include "game/ads/sdk/ad_sdks.h"
#include "game/services/remote_config_controller.h"

#include <cmath>
#include <cstdlib>

namespace calmora {
namespace {

// Connects an SDK event to a member function through a Ref that is looked up again at each event,
// so an event arriving after the component is gone does nothing. Each call adds another listener
// and keeps no handle to remove it, so bind a handler once per event.
template <typename... A>
void bind(eng::Event<A...>& event, MediationController* self, void (MediationController::*fn)(A...)) {
  eng::Ref<MediationController> ref(self);
  event.addListener([ref, fn](A... a) {
    if (auto* s = ref.get()) (s->*fn)(a...);
  });
}

// Calls the given method on the current activity record, or does nothing when there is none.
void note(void (AdsActivity::*fn)()) {
  if (auto* a = AdsActivity::current()) (a->*fn)();
}

}  // namespace

// An environment variable that is set but empty counts as unset, so the local network key is used
// then too.
std::string MediationController::defaultSdkKey() {
  if (const char* env = std::getenv("CALMORA_MEDIATION_SDK_KEY"); env && *env) return env;
  // The local test network accepts any key of the account format.
  return std::string("calmora-local-test-network-key_") + std::string(55, '0');
}

// The failure handlers raise their counter before asking, so the first failure waits 2 s, the
// third 8 s, and the sixth and all later ones 64 s. The cap keeps a long outage from stretching
// the wait without limit.
double MediationController::RetryDelay(int retryAttempt) {
  return std::pow(2.0, std::min(kMaxRetryExponent, retryAttempt));
}

void MediationController::onCreate() { eng::provideService(*this); }
void MediationController::onDestroy() { eng::withdrawService(*this); }

// Compares this device's id with the list in remote config. Without the remote config service the
// answer is false, so debugging tools stay closed. The list is read on every call, so the answer
// can change between InitMediation and OnSdkInitialized.
bool MediationController::isTestDevice() const {
  auto* rc = eng::service<RemoteConfigController>();
  if (!rc) return false;
  const std::string id = eng::currentPlatform().deviceUniqueId();
  for (const auto& d : rc->deviceidTestAdsmaxdebugs)
    if (d.id == id) return true;
  return false;
}

// Needs the AdsHubBridge service to be present already, because the status text is set through it
// without a check.
void MediationController::InitMediation() {
  eng::service<AdsHubBridge>()->status("Initializing Ads SDK...");
  IMediationSdk& sdk = mediationSdk();
  sdk.setSdkKey(mediationSdkKey);
  sdk.initializeSdk();
  sdk.setCreativeDebuggerEnabled(false);
  if (isTestDevice()) {
    eng::log::debug("Test device: creative debugger on");
    sdk.setCreativeDebuggerEnabled(true);
  }
  // Zero means no listener has been added yet. Dropping the earlier one keeps a repeated call from
  // running OnSdkInitialized twice for one event.
  if (initListener_) sdk.events().sdkInitialized.removeListener(initListener_);
  eng::Ref<MediationController> ref(this);
  initListener_ = sdk.events().sdkInitialized.addListener([ref] {
    if (auto* s = ref.get()) s->OnSdkInitialized();
  });
}

void MediationController::OnSdkInitialized() {
  eng::log::debug("Mediation SDK is initialized");
  MediationEvents& ev = mediationSdk().events();
  // One handler reports paid impressions for all four formats, so a format's own revenuePaid
  // handler must not report them again.
  for (auto* format : {&ev.interstitial, &ev.rewarded, &ev.banner, &ev.mrec})
    bind(format->revenuePaid, this, &MediationController::OnAdRevenuePaidEvent);
  InitializeInterstitialAds();
  InitializeRewardedAds();
  if (isTestDevice()) {
    eng::log::debug("Test device: mediation debugger");
    mediationSdk().showMediationDebugger();
  }
  eng::service<AdsHubBridge>()->status("Loading App Open Ads");
  eng::Time::setTimeScale(0);
  // Each controller is optional here: one that is not in the scene is skipped and the others still
  // load.
  if (auto* a = eng::service<AppOpenAdController>()) a->LoadAd();
  if (auto* n = eng::service<NativeAdsController>()) n->RequestNativeAd();
  if (auto* b = eng::service<CollapsibleBanner>()) b->LoadAd();
  eng::service<AdsHubBridge>()->showOpenAds();
}

// The handlers are bound before the first load, so that its result cannot arrive unheard.
// InitializeRewardedAds keeps the same order.
void MediationController::InitializeInterstitialAds() {
  MediationFormatEvents& ev = mediationSdk().events().interstitial;
  bind(ev.loaded, this, &MediationController::OnInterstitialLoadedEvent);
  bind(ev.loadFailed, this, &MediationController::OnInterstitialLoadFailedEvent);
  bind(ev.displayed, this, &MediationController::OnInterstitialDisplayedEvent);
  bind(ev.clicked, this, &MediationController::OnInterstitialClickedEvent);
  bind(ev.hidden, this, &MediationController::OnInterstitialHiddenEvent);
  bind(ev.displayFailed, this, &MediationController::OnInterstitialAdFailedToDisplayEvent);
  LoadInterstitial();
}

void MediationController::InitializeRewardedAds() {
  MediationFormatEvents& ev = mediationSdk().events().rewarded;
  bind(ev.loaded, this, &MediationController::OnRewardedAdLoadedEvent);
  bind(ev.loadFailed, this, &MediationController::OnRewardedAdLoadFailedEvent);
  bind(ev.displayed, this, &MediationController::OnRewardedAdDisplayedEvent);
  bind(ev.clicked, this, &MediationController::OnRewardedAdClickedEvent);
  bind(ev.revenuePaid, this, &MediationController::OnRewardedAdRevenuePaidEvent);
  bind(ev.hidden, this, &MediationController::OnRewardedAdHiddenEvent);
  bind(ev.displayFailed, this, &MediationController::OnRewardedAdFailedToDisplayEvent);
  bind(ev.receivedReward, this, &MediationController::OnRewardedAdReceivedRewardEvent);
  LoadRewardedAd();
}

void MediationController::InitializeBannerAds() {
  IMediationSdk& sdk = mediationSdk();
  sdk.createBanner(ANDROID_BANNER_AD_UNIT_ID, MediationBannerPosition::BottomCenter);
  sdk.setBannerBackgroundColor(ANDROID_BANNER_AD_UNIT_ID, bgBannerColor);
  sdk.startBannerAutoRefresh(ANDROID_BANNER_AD_UNIT_ID);
  MediationFormatEvents& ev = sdk.events().banner;
  bind(ev.loaded, this, &MediationController::OnBannerAdLoadedEvent);
  bind(ev.loadFailed, this, &MediationController::OnBannerAdLoadFailedEvent);
  bind(ev.clicked, this, &MediationController::OnBannerAdClickedEvent);
  bind(ev.revenuePaid, this, &MediationController::OnBannerAdRevenuePaidEvent);
  bind(ev.expanded, this, &MediationController::OnBannerAdExpandedEvent);
  bind(ev.collapsed, this, &MediationController::OnBannerAdCollapsedEvent);
}

void MediationController::LoadInterstitial() { mediationSdk().loadInterstitial(ANDROID_INTER_AD_UNIT_ID); }
void MediationController::LoadRewardedAd() { mediationSdk().loadRewardedAd(ANDROID_REWARD_AD_UNIT_ID); }
bool MediationController::CheckInter() { return mediationSdk().isInterstitialReady(ANDROID_INTER_AD_UNIT_ID); }
bool MediationController::CheckReward() { return mediationSdk().isRewardedAdReady(ANDROID_REWARD_AD_UNIT_ID); }

// ---- interstitials

void MediationController::OnInterstitialLoadedEvent(const std::string&, const MediationAdInfo&) {
  // The next failure starts again at the 2 s wait.
  retryAttemptInterstitial = 0;
}

void MediationController::OnInterstitialLoadFailedEvent(const std::string&, const MediationErrorInfo&) {
  ++retryAttemptInterstitial;
  // Several retries may be pending under this name; a later success does not cancel them.
  callLater("LoadInterstitial", static_cast<float>(RetryDelay(retryAttemptInterstitial)), [this] { LoadInterstitial(); });
}

// Exactly one of two paths follows. With an ad ready it is shown, and the close callback runs when
// the ad is hidden, or the error callback if it fails to display. With none ready the error
// callback runs at once and a load is requested for next time. Either callback may be empty.
void MediationController::ShowInterstitial(std::function<void()> close, std::function<void()> error) {
  adInterClose = std::move(close);
  adinterOpenError = std::move(error);
  if (CheckInter()) {
    mediationSdk().showInterstitial(ANDROID_INTER_AD_UNIT_ID);
    return;
  }
  eng::log::debug("NoAdsInter");
  if (adinterOpenError) adinterOpenError();
  LoadInterstitial();
}

void MediationController::OnInterstitialDisplayedEvent(const std::string&, const MediationAdInfo&) {
  if (auto* a = AdsActivity::current()) a->noteShown(AdKind::Interstitial);
}

// The close callback is not called on this path, so callers must resume the game from the error
// callback as well.
void MediationController::OnInterstitialAdFailedToDisplayEvent(const std::string&, const MediationErrorInfo&,
                                                               const MediationAdInfo&) {
  if (adinterOpenError) adinterOpenError();
  LoadInterstitial();
}

void MediationController::OnInterstitialClickedEvent(const std::string&, const MediationAdInfo&) {}

// The activity record is closed before the caller's callback runs, so game code reacting to the
// close sees it up to date. The next ad is requested last.
void MediationController::OnInterstitialHiddenEvent(const std::string&, const MediationAdInfo&) {
  note(&AdsActivity::noteClosed);
  if (adInterClose) adInterClose();
  LoadInterstitial();
}

// ---- rewarded videos

void MediationController::OnRewardedAdLoadedEvent(const std::string&, const MediationAdInfo&) {
  retryAttemptReward = 0;
}

void MediationController::OnRewardedAdLoadFailedEvent(const std::string&, const MediationErrorInfo&) {
  ++retryAttemptReward;
  callLater("LoadRewardedAd", static_cast<float>(RetryDelay(retryAttemptReward)), [this] { LoadRewardedAd(); });
}

// The earned and close callbacks are stored only when a video is ready. Clearing them first means
// a refused call leaves none behind from an earlier video; the caller then gets just the error
// callback.
void MediationController::ShowRewardAds(std::function<void()> earned, std::function<void()> close,
                                        std::function<void()> errorCall) {
  adRewardEarned = nullptr;
  adRewardClose = nullptr;
  adRewardError = std::move(errorCall);
  if (CheckReward()) {
    adRewardEarned = std::move(earned);
    adRewardClose = std::move(close);
    mediationSdk().showRewardedAd(ANDROID_REWARD_AD_UNIT_ID);
    return;
  }
  if (adRewardError) adRewardError();
  LoadRewardedAd();
}

// This is the one place that grants the reward. Closing the video goes through
// OnRewardedAdHiddenEvent, which runs only the close callback.
void MediationController::OnRewardedAdReceivedRewardEvent(const std::string&, const MediationReward& reward,
                                                          const MediationAdInfo&) {
  eng::log::info("Rewarded user: {} {}", reward.amount, reward.label);
  note(&AdsActivity::noteReward);
  if (adRewardEarned) adRewardEarned();
}

void MediationController::OnRewardedAdHiddenEvent(const std::string&, const MediationAdInfo&) {
  note(&AdsActivity::noteClosed);
  if (adRewardClose) adRewardClose();
  LoadRewardedAd();
}

void MediationController::OnRewardedAdFailedToDisplayEvent(const std::string&, const MediationErrorInfo&,
                                                           const MediationAdInfo&) {
  if (adRewardError) adRewardError();
  LoadRewardedAd();
}

void MediationController::OnRewardedAdDisplayedEvent(const std::string&, const MediationAdInfo&) {
  if (auto* a = AdsActivity::current()) a->noteShown(AdKind::Rewarded);
}

void MediationController::OnRewardedAdClickedEvent(const std::string&, const MediationAdInfo&) {}
// Stays empty because OnAdRevenuePaidEvent is bound to the same event and already reports the
// payment; reporting here too would count it twice.
void MediationController::OnRewardedAdRevenuePaidEvent(const std::string&, const MediationAdInfo&) {}

// ---- revenue

void MediationController::OnAdRevenuePaidEvent(const std::string&, const MediationAdInfo& impressionData) {
  sendAdsAnalytics("ad_impression", {{"ad_platform", adPlatformName},
                                     {"ad_source", impressionData.networkName},
                                     {"ad_unit_name", impressionData.adUnitIdentifier},
                                     {"ad_format", impressionData.adFormat},
                                     {"value", impressionData.revenue},
                                     {"currency", "USD"}});
  attributionSdk().trackAdRevenue({attributionSource, impressionData.revenue, "USD", impressionData.networkName,
                                   impressionData.adUnitIdentifier, impressionData.placement});
}

// ---- banner and native panel

void MediationController::ShowBanner(float timeDelay) {
  auto* native = eng::service<NativeAdsController>();
  if (native && native->isShowAd) return;
  callLater("ShowBanner", timeDelay, [] {
    auto* n = eng::service<NativeAdsController>();
    if (n && n->isShowAd) return;
    if (auto* b = eng::service<CollapsibleBanner>()) b->ShowAd();
  });
}

// A ShowBanner still waiting out its delay is not cancelled by this; only an open native panel
// holds that one back.
void MediationController::HideBanner() {
  if (auto* b = eng::service<CollapsibleBanner>()) b->HideAd();
}

void MediationController::DestroyBanner() {
  if (auto* b = eng::service<CollapsibleBanner>()) b->DestroyAd();
}

// The panel may stay closed after this call: with no native ad loaded, ShowNativeAds only requests
// one.
void MediationController::ShowNativeAd() {
  if (auto* n = eng::service<NativeAdsController>()) n->ShowNativeAds();
}

void MediationController::HideNativeAd() {
  if (auto* n = eng::service<NativeAdsController>()) n->HideNativeAds();
}

}  // namespace calmora
