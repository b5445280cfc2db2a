#pragma once
// One haptic pulse for impacts, pops and wins, honouring the player's switch.
#include "engine/scene/component.h"
#include "engine/loop/services.h"

namespace calmora {

class VibrationController : public eng::Component {
  ENG_COMPONENT(VibrationController)
 public:
  static constexpr const char* kSwitchKey = "vibrazione";
  static constexpr const char* kFirstRunKey = "vibCf";

  void onCreate() override { eng::provideService(*this); }
  void onDestroy() override { eng::withdrawService(*this); }
  void start() override;
  void Vibrate();
  int pulses() const { return pulses_; }

 private:
  int pulses_ = 0;
};

}  // namespace calmora
