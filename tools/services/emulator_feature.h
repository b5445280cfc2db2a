#pragma once
// A plug-in of the services emulator: one outside service (remote configuration, analytics, the
// backend SDK, an ad network...) that owns its state and adds its endpoints to the route table.
#include "tools/services/emulator_routes.h"

#include <string_view>

namespace calmora::services {

class EmulatorFeature {
 public:
  virtual ~EmulatorFeature() = default;
  // Short, stable, shown by GET /health ("remote-config", "analytics", "sdk").
  virtual std::string_view name() const = 0;
  // Called once, when the feature is added to an emulator. Handlers run on server threads.
  virtual void registerRoutes(EmulatorRoutes& routes) = 0;
};

}  // namespace calmora::services
