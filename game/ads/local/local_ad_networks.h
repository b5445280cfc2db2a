#pragma once
// The local test networks of one context: the mediation SDK, the second network, the native-ads
// plugin and the attribution SDK, sharing fill rates, latencies and the full-screen ad player.
// Results arrive on the main thread in a later frame, never during the call that asked.
#include "engine/core/random.h"
#include "engine/loop/context.h"
#include "game/ads/ad_kind.h"
#include "game/ads/local/full_screen_ad.h"
#include "game/ads/local/local_ads_config.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class PlatformBridge;
}

namespace calmora {

class LocalMediationSdk;
class LocalNetworkAdsSdk;
class LocalAttributionSdk;
class LocalNativeAdsPlugin;

class LocalAdNetworks final : public eng::ContextSystem {
 public:
  struct LoadRecord {
    AdKind kind;
    std::string adUnitId;
    double realTime;  // seconds since start-up
    double gameTime;
  };

  explicit LocalAdNetworks(eng::Context& ctx);
  ~LocalAdNetworks() override;

  // The networks of the current context (made on first use).
  static LocalAdNetworks& current();
  // The settings new contexts start with (the program sets them from "--ads").
  static void setDefaultConfig(const LocalAdsConfig& config);
  static LocalAdsConfig defaultConfig();

  LocalAdsConfig& config() { return config_; }
  void setFillRate(double rate);
  // The next load of this kind fails whatever the fill rate.
  void failNext(AdKind kind);
  // Decides one load: consumes a pending fail-next of the kind, else draws against the fill rate.
  bool decideFill(AdKind kind);
  double revenue(AdKind kind);  // a plausible US-dollar figure for one impression
  std::string networkName(AdKind kind);
  eng::Random& random() { return random_; }

  void recordLoad(AdKind kind, const std::string& adUnitId);
  const std::vector<LoadRecord>& loads() const { return loads_; }

  // Runs fn on the main thread once `seconds` of real time have passed, from the frame loop,
  // never during the call.
  void after(double seconds, std::function<void()> fn);
  // Runs fn on the main thread next frame, through the context's main-thread queue.
  void post(std::function<void()> fn);
  double now() const;

  FullScreenAdPlayer& player() { return player_; }
  LocalMediationSdk& mediation();
  LocalNetworkAdsSdk& network();
  LocalAttributionSdk& attribution();
  LocalNativeAdsPlugin& nativePlugin();
  // Answers the native-ads plugin's platform class on this bridge.
  void installNativePlugin(eng::PlatformBridge& bridge);

  // Each frame: due calls, the ad on screen, native impressions.
  void update();

 private:
  struct Timer {
    double due;
    uint64_t seq;
    std::function<void()> fn;
  };
  eng::Context& ctx_;
  eng::Context::HandlerId handler_ = 0;
  LocalAdsConfig config_;
  eng::Random random_;
  std::array<int, kAdKindCount> failNext_{};
  std::vector<LoadRecord> loads_;
  std::vector<Timer> timers_;
  uint64_t nextSeq_ = 1;
  FullScreenAdPlayer player_;
  std::unique_ptr<LocalMediationSdk> mediation_;
  std::unique_ptr<LocalNetworkAdsSdk> network_;
  std::unique_ptr<LocalAttributionSdk> attribution_;
  std::unique_ptr<LocalNativeAdsPlugin> nativePlugin_;
};

}  // namespace calmora
