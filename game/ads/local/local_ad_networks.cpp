/*
 * Holds the state the local test SDKs share within one context: settings, random draws, timers,
 * load records and the full-screen player. The SDKs queue delayed work with after(), and update(),
 * registered for the Update phase, runs what is due, then ticks the player and the second network.
 * Each SDK is created the first time its accessor is called.
 */
#include "game/ads/local/local_ad_networks.h"

#include "engine/core/log.h"
#include "game/ads/local/local_attribution_sdk.h"
#include "game/ads/local/local_mediation_sdk.h"
#include "game/ads/local/local_native_ads_plugin.h"
#include "game/ads/local/local_network_ads_sdk.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace calmora {
namespace {
// A function-local static is built on first use, so the lock exists even if a static initialiser
// elsewhere asks for it early.
std::mutex& configMutex() {
  static std::mutex m;
  return m;
}
LocalAdsConfig& sharedDefault() {
  static LocalAdsConfig c;
  return c;
}

struct RevenueRange {
  double lo, hi;
};
RevenueRange revenueRange(AdKind kind) {
  switch (kind) {
    case AdKind::Interstitial: return {0.004, 0.02};
    case AdKind::Rewarded: return {0.01, 0.035};
    case AdKind::AppOpen: return {0.003, 0.012};
    case AdKind::Banner: return {0.0003, 0.0012};
    case AdKind::Native: return {0.001, 0.006};
  }
  return {0, 0};
}
}  // namespace

// The defaults are copied here, so a later setDefaultConfig() does not alter networks that already
// exist.
LocalAdNetworks::LocalAdNetworks(eng::Context& ctx) : ctx_(ctx), config_(defaultConfig()), random_(config_.seed) {
  handler_ = ctx_.addPhaseHandler(eng::Phase::Update, [this] { update(); });
  player_.setAutoClose(config_.close);
}

// The handler captures `this`, so it must be removed before the object goes away.
LocalAdNetworks::~LocalAdNetworks() { ctx_.removePhaseHandler(handler_); }

LocalAdNetworks& LocalAdNetworks::current() {
  eng::Context* ctx = eng::Context::current();
  if (!ctx) throw std::logic_error("the local ad networks need a running context");
  return ctx->system<LocalAdNetworks>();
}

void LocalAdNetworks::setDefaultConfig(const LocalAdsConfig& config) {
  std::lock_guard lock(configMutex());
  sharedDefault() = config;
}

LocalAdsConfig LocalAdNetworks::defaultConfig() {
  std::lock_guard lock(configMutex());
  return sharedDefault();
}

void LocalAdNetworks::setFillRate(double rate) { config_.fill = std::clamp(rate, 0.0, 1.0); }

// Requests add up: two calls fail the next two loads of that kind.
void LocalAdNetworks::failNext(AdKind kind) { ++failNext_[static_cast<int>(kind)]; }

bool LocalAdNetworks::decideFill(AdKind kind) {
  int& pending = failNext_[static_cast<int>(kind)];
  if (pending > 0) {
    --pending;
    return false;
  }
  // The two extremes are settled without a draw, so they hold exactly and leave the random
  // sequence untouched for the revenue and name draws.
  if (config_.fill >= 1) return true;
  if (config_.fill <= 0) return false;
  return random_.value() < config_.fill;
}

double LocalAdNetworks::revenue(AdKind kind) {
  auto r = revenueRange(kind);
  // Maps the draw linearly onto the range: 0.5 for an interstitial gives 0.004 + 0.016 * 0.5 =
  // 0.012.
  return r.lo + (r.hi - r.lo) * random_.value();
}

std::string LocalAdNetworks::networkName(AdKind kind) {
  // Made-up demand partners of the test exchange.
  static const char* const names[] = {"Bluepeak Exchange", "Lumen Ads", "Harbor Media", "Kite Network"};
  (void)kind;
  return names[random_.range(0, 4)];
}

void LocalAdNetworks::recordLoad(AdKind kind, const std::string& adUnitId) {
  loads_.push_back({kind, adUnitId, now(), ctx_.time().time});
}

double LocalAdNetworks::now() const { return ctx_.time().realtimeSinceStartup; }

void LocalAdNetworks::after(double seconds, std::function<void()> fn) {
  // A negative delay counts as zero. The sequence number records the order of requests for timers
  // that fall due at the same time.
  timers_.push_back({now() + std::max(0.0, seconds), nextSeq_++, std::move(fn)});
}

void LocalAdNetworks::post(std::function<void()> fn) { ctx_.mainThread().post(std::move(fn)); }

void LocalAdNetworks::update() {
  const double t = now();
  // Due timers are moved out before any runs, because a callback may call after() and grow
  // timers_. Such a new timer waits for the next update, even with a delay of 0.
  std::vector<Timer> due;
  for (auto it = timers_.begin(); it != timers_.end();) {
    if (it->due <= t) {
      due.push_back(std::move(*it));
      it = timers_.erase(it);
    } else {
      ++it;
    }
  }
  // Earlier due times go first; with equal times the lower seq wins, so callbacks keep the order
  // in which they were requested.
  std::sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) {
    return a.due != b.due ? a.due < b.due : a.seq < b.seq;
  });
  for (auto& d : due) {
    // A callback that throws a standard exception is logged, and the remaining ones still run.
    try {
      d.fn();
    } catch (const std::exception& e) {
      eng::log::error("Local ad network callback failed: {}", e.what());
    }
  }
  // Ticked after the timers, so an ad opened by one of them starts its countdown in this same
  // frame.
  player_.tick(t);
  if (network_) network_->tick();
}

LocalMediationSdk& LocalAdNetworks::mediation() {
  if (!mediation_) mediation_ = std::make_unique<LocalMediationSdk>(*this);
  return *mediation_;
}

LocalNetworkAdsSdk& LocalAdNetworks::network() {
  if (!network_) network_ = std::make_unique<LocalNetworkAdsSdk>(*this, ctx_);
  return *network_;
}

LocalAttributionSdk& LocalAdNetworks::attribution() {
  if (!attribution_) attribution_ = std::make_unique<LocalAttributionSdk>();
  return *attribution_;
}

LocalNativeAdsPlugin& LocalAdNetworks::nativePlugin() {
  if (!nativePlugin_) nativePlugin_ = std::make_unique<LocalNativeAdsPlugin>(*this);
  return *nativePlugin_;
}

void LocalAdNetworks::installNativePlugin(eng::PlatformBridge& bridge) { nativePlugin().install(bridge); }

}  // namespace calmora
