#pragma once
// Analytics: POST /analytics takes events as JSON lines, GET /analytics lists what arrived as a
// JSON array, DELETE /analytics forgets them.
#include "tools/services/analytics_inbox.h"
#include "tools/services/emulator_feature.h"

namespace calmora::services {

class AnalyticsFeature final : public EmulatorFeature {
 public:
  explicit AnalyticsFeature(AnalyticsInbox& inbox) : inbox_(inbox) {}
  std::string_view name() const override { return "analytics"; }
  void registerRoutes(EmulatorRoutes& routes) override;

 private:
  AnalyticsInbox& inbox_;
};

}  // namespace calmora::services
