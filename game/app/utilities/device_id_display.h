#pragma once
// Shows the device's identifier (the one the test-device list matches) each time it is shown.
#include "engine/scene/component.h"

namespace calmora {

class DeviceIdDisplay : public eng::Component {
  ENG_COMPONENT(DeviceIdDisplay)
 public:
  void onEnable() override;
};

}  // namespace calmora
