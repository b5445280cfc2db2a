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
  // How hard a pulse buzzes while the switch is on; kept apart so turning the switch off and
  // on again brings back the strength chosen before.
  static constexpr const char* kStrengthKey = "hapticsStrength";
  enum class Strength { Light = 1, Strong = 2 };
  static Strength strength();
  static void setStrength(Strength s);

  void onCreate() override { eng::provideService(*this); }
  void onDestroy() override { eng::withdrawService(*this); }
  void start() override;
  void Vibrate();
  int pulses() const { return pulses_; }

 private:
  int pulses_ = 0;
};

}  // namespace calmora
