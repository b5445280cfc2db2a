#pragma once
// Reports the start of a shake at once and its end after a quiet spell.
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
