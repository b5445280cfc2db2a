#pragma once
// Reports every shaking frame (the device's, or a shake by hand) and the end of a shake after a
// quiet spell.
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "game/input/shake_filter.h"

namespace calmora {

class ShakeTrigger : public eng::Component, public ShakeFilter {
  ENG_COMPONENT(ShakeTrigger)
 public:
  eng::Event<> callbackShake;
  eng::Event<> callbackFineShake;
  float tempoPrimaDiConsiderareConclusoLoShake = 0.7f;
  float timerShake = 0;
  bool hasShaken = false;

  void start() override { setupShakeFilter(); }
  void update() override;
};

}  // namespace calmora
