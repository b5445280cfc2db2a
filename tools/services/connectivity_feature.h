#pragma once
// Answers the game's connection check: HEAD on "/" and HEAD or GET on "/generate_204" give 200.
#include "tools/services/emulator_feature.h"

namespace calmora::services {

class ConnectivityFeature final : public EmulatorFeature {
 public:
  std::string_view name() const override { return "connectivity"; }
  void registerRoutes(EmulatorRoutes& routes) override;
};

}  // namespace calmora::services
