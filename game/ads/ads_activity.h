#pragma once
// What the ads did in this context, for the run report: ads shown (kind and placement), rewards
// paid and full-screen ads closed. Analytics events also go through here.
#include "engine/loop/context.h"
#include "game/ads/ad_kind.h"
#include "game/services/remote_config_service.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace calmora {

class AdsActivity final : public eng::ContextSystem {
 public:
  struct Shown {
    AdKind kind;
    std::string placement;
  };
  explicit AdsActivity(eng::Context&) {}
  // Of the current context; null without one.
  static AdsActivity* current();

  // The placement the next show of this kind is for (the facade knows it, the SDK does not).
  void setPendingPlacement(AdKind kind, std::string placement);
  void noteShown(AdKind kind);
  void noteShown(AdKind kind, std::string placement);
  void noteReward() { ++rewards_; }
  void noteClosed() { ++closed_; }

  const std::vector<Shown>& shown() const { return shown_; }
  int rewards() const { return rewards_; }
  int closed() const { return closed_; }

 private:
  std::array<std::string, kAdKindCount> pending_;
  std::vector<Shown> shown_;
  int rewards_ = 0;
  int closed_ = 0;
};

// Sends an analytics event through the remote-configuration controller (or its service when
// the controller is not in the scene).
void sendAdsAnalytics(std::string_view name, const std::vector<AnalyticsParameter>& params);

}  // namespace calmora
