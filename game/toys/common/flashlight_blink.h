#pragma once
// The flashlight toys' camera permission and blink. At start the toy makes sure it may use the
// light: when the camera permission is not held it shows the toast, waits a second and asks the
// platform, at most once per run, so a player who refused is told why the light stays dark but
// not asked again. `Blink(seconds)` turns the light off, on 10 ms later, and off again after
// `seconds` of real time; without the permission the light calls simply do nothing. The light is
// put out when the toy goes.
#include "engine/scene/component.h"
#include "engine/sched/routine.h"

namespace calmora {

class FlashlightBlink : public eng::Component {
  ENG_COMPONENT(FlashlightBlink)
 public:
  static constexpr const char* kToast = "You need to grant access to turn on the flashlight";
  bool askOnStart = true;

  void start() override;
  void onDestroy() override;

  void AskPermission();
  void Blink(float seconds);
  // Lights up until TurnOff or the toy goes (the roulette's shot).
  void TurnOn();
  void TurnOff();
  static bool granted();

 private:
  eng::Routine ask();
  eng::Routine blink(float seconds);
  eng::RoutineHandle ask_, blink_;
  bool lit_ = false;
};

}  // namespace calmora
