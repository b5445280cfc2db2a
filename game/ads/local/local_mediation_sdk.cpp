/*
 * Imitates a mediation SDK on top of LocalAdNetworks. Each pair of kind and ad unit id has a Unit
 * that goes from loading to ready, and back to not ready when it is shown. load() reports its
 * result through a timer, while show() hands a card to the shared player and turns the player's
 * callbacks into SDK events. Those events are posted or timed, so listeners are not called from
 * inside the request.
 */
#include "game/ads/local/local_mediation_sdk.h"

#include "engine/core/log.h"
#include "game/ads/local/local_ad_networks.h"

namespace calmora {
namespace {
const char* formatOf(AdKind kind) {
  switch (kind) {
    case AdKind::Interstitial: return "INTER";
    case AdKind::Rewarded: return "REWARDED";
    case AdKind::Banner: return "BANNER";
    default: return "NATIVE";
  }
}
}  // namespace

void LocalMediationSdk::initializeSdk() {
  if (initialized_) {  // already up: tell the new caller again
    net_.after(0, [this] { events_.sdkInitialized.invoke(); });
    return;
  }
  // A call during start-up adds no second timer; the pending one raises the event for everyone
  // listening.
  if (initializing_) return;
  initializing_ = true;
  if (sdkKey_.empty()) eng::log::warn("Local mediation: initialising without an SDK key");
  net_.after(net_.config().init, [this] {
    initializing_ = false;
    initialized_ = true;
    eng::log::info("Local mediation: initialised");
    events_.sdkInitialized.invoke();
  });
}

void LocalMediationSdk::showMediationDebugger() {
  ++mediationDebuggerShown_;
  eng::log::info("Local mediation: mediation debugger opened");
}

LocalMediationSdk::Unit& LocalMediationSdk::unit(AdKind kind, const std::string& id) {
  // Creates an empty unit on first use, unlike findUnit(), which returns null for an unknown one
  // and so lets the readiness queries stay const.
  return units_[{static_cast<int>(kind), id}];
}

const LocalMediationSdk::Unit* LocalMediationSdk::findUnit(AdKind kind, const std::string& id) const {
  auto it = units_.find({static_cast<int>(kind), id});
  return it == units_.end() ? nullptr : &it->second;
}

MediationFormatEvents& LocalMediationSdk::eventsOf(AdKind kind) {
  return kind == AdKind::Rewarded ? events_.rewarded : kind == AdKind::Banner ? events_.banner : events_.interstitial;
}

void LocalMediationSdk::load(AdKind kind, const std::string& id) {
  // Recorded ahead of the early returns, so repeated requests for a loading or ready unit appear
  // in the list too.
  net_.recordLoad(kind, id);
  Unit& u = unit(kind, id);
  if (u.loading) return;
  if (u.ready) {  // already filled: report it again
    net_.after(0, [this, kind, id] {
      // Checked again when the timer fires: the ad may have been shown in the meantime, and then
      // there is nothing to report as loaded.
      if (const Unit* v = findUnit(kind, id); v && v->ready) eventsOf(kind).loaded.invoke(id, v->ad);
    });
    return;
  }
  u.loading = true;
  // The outcome is fixed at request time. Before initialisation decideFill() is not called at all,
  // so no pending failNext() is used up and no random number is drawn.
  const bool filled = initialized_ && net_.decideFill(kind);
  net_.after(net_.config().latency, [this, kind, id, filled] {
    Unit& v = unit(kind, id);
    v.loading = false;
    if (!filled) {
      MediationErrorInfo err{initialized_ ? 204 : -1, initialized_ ? "No Fill" : "SDK not initialised"};
      eventsOf(kind).loadFailed.invoke(id, err);
      return;
    }
    v.ready = true;
    v.ad = MediationAdInfo{id, formatOf(kind), net_.networkName(kind), "", net_.revenue(kind)};
    eventsOf(kind).loaded.invoke(id, v.ad);
  });
}

void LocalMediationSdk::show(AdKind kind, const std::string& id) {
  Unit& u = unit(kind, id);
  // A copy, because the unit can be loaded again while this ad is on screen; the later events must
  // still describe the ad that was shown.
  MediationAdInfo ad = u.ad;
  auto fail = [this, kind, id, ad](int code, const char* message) {
    net_.post([this, kind, id, ad, code, message] {
      eventsOf(kind).displayFailed.invoke(id, MediationErrorInfo{code, message}, ad);
    });
  };
  if (!u.ready) return fail(-24, "Ad not ready");
  u.ready = false;  // an ad is shown once
  AdOnScreen card;
  card.kind = kind;
  card.format = kind == AdKind::Rewarded ? "Test rewarded video" : "Test interstitial";
  card.network = ad.networkName;
  card.length = kind == AdKind::Rewarded ? net_.config().rewarded : net_.config().countdown;
  FullScreenAdPlayer::Callbacks cb;
  cb.opened = [this, kind, id, ad] {
    // The player calls this from within show(), so posting is what defers the events until after
    // the caller has returned. Revenue is reported with the display, not with the end of the ad.
    net_.post([this, kind, id, ad] {
      eventsOf(kind).displayed.invoke(id, ad);
      eventsOf(kind).revenuePaid.invoke(id, ad);
    });
  };
  cb.paid = [this, id, ad] {
    net_.post([this, id, ad] { events_.rewarded.receivedReward.invoke(id, MediationReward{"coins", 1}, ad); });
  };
  cb.closed = [this, kind, id, ad] { net_.post([this, kind, id, ad] { eventsOf(kind).hidden.invoke(id, ad); }); };
  // The player refuses while another ad is up and calls none of the callbacks, so the failure
  // event is the only answer the caller gets.
  if (!net_.player().show(std::move(card), std::move(cb))) fail(-23, "Another full-screen ad is showing");
}

void LocalMediationSdk::loadInterstitial(const std::string& id) { load(AdKind::Interstitial, id); }
bool LocalMediationSdk::isInterstitialReady(const std::string& id) const {
  const Unit* u = findUnit(AdKind::Interstitial, id);
  return u && u->ready;
}
void LocalMediationSdk::showInterstitial(const std::string& id) { show(AdKind::Interstitial, id); }

void LocalMediationSdk::loadRewardedAd(const std::string& id) { load(AdKind::Rewarded, id); }
bool LocalMediationSdk::isRewardedAdReady(const std::string& id) const {
  const Unit* u = findUnit(AdKind::Rewarded, id);
  return u && u->ready;
}
void LocalMediationSdk::showRewardedAd(const std::string& id) { show(AdKind::Rewarded, id); }

// Only registers the unit; the load is requested by startBannerAutoRefresh().
void LocalMediationSdk::createBanner(const std::string& id, MediationBannerPosition) { unit(AdKind::Banner, id); }

void LocalMediationSdk::setBannerBackgroundColor(const std::string& id, eng::Color color) {
  bannerColors_[id] = color;
}

// Takes the same path as the full-screen kinds, with the result arriving on the banner events.
void LocalMediationSdk::startBannerAutoRefresh(const std::string& id) { load(AdKind::Banner, id); }

}  // namespace calmora
