/*
 * Each shaking frame zeroes the quiet timer, so the end event comes once per shake, after more
 * than tempoPrimaDiConsiderareConclusoLoShake unscaled seconds without one.
 */
#include "game/input/shake_trigger.h"

#include "engine/time/time_state.h"

namespace calmora {

void ShakeTrigger::update() {
  if (shakingNow(eng::Time::unscaledDeltaTime())) {
    callbackShake.invoke();
    hasShaken = true;
    timerShake = 0;
  }
  if (!hasShaken) return;
  timerShake += eng::Time::unscaledDeltaTime();
  if (timerShake > tempoPrimaDiConsiderareConclusoLoShake) {
    callbackFineShake.invoke();
    hasShaken = false;
  }
}

}  // namespace calmora
