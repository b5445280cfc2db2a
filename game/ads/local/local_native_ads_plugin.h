#pragma once
// The local native-ads plugin behind the platform bridge: slots by integer id that load by the
// shared fill rate, answer status polls (0 loading, 1 loaded, 2 failed), pay an impression
// shortly after it is shown, and hand over texts and Base64 PNG pictures. The bridge carries no
// doubles, so star rating and revenue come back as decimal text.
#include "engine/platform/platform_bridge.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace calmora {

class LocalAdNetworks;

class LocalNativeAdsPlugin {
 public:
  // Seconds from "ShowAds" until the impression is reported paid.
  static constexpr double kPaySeconds = 0.4;

  explicit LocalNativeAdsPlugin(LocalAdNetworks& net) : net_(net) {}
  void install(eng::PlatformBridge& bridge);

  // The element registrations the player's clicks made, in order: (call name, slot id).
  const std::vector<std::pair<std::string, int>>& clicks() const { return clicks_; }
  bool initialised() const { return initialised_; }
  // True while the slot holds a loaded ad that has not been shown.
  bool hasLoadedAd(int id) const;

 private:
  struct Slot {
    std::string unit;
    int loadStatus = 2;  // nothing loaded yet reads as failed
    int revenueStatus = 0;
    bool loaded = false;
    bool shown = false;
    bool frame = false;
    int serial = 0;
    std::string title, body, advertiser, install, icon, image, adChoices, rating, network, placement;
    double stars = 0, revenue = 0;
  };
  Slot* slot(const eng::BridgeArgs& args);
  void load(int id);
  void show(int id);
  void fill(Slot& s, int id);

  LocalAdNetworks& net_;
  std::map<int, Slot> slots_;
  std::vector<std::pair<std::string, int>> clicks_;
  std::string lastAdUnitId_;
  int nextId_ = 0;
  bool initialised_ = false;
};

}  // namespace calmora
