/*
 * Grants a pulse by elapsed time; a refused call leaves last_ alone, so constant knocking cannot
 * postpone the next one.
 */
#include "game/toys/common/buzz_gate.h"

#include "engine/time/time_state.h"

namespace calmora {

bool BuzzGate::take() {
  const double now = eng::Time::time();
  if (now - last_ < interval) return false;
  last_ = now;
  return true;
}

}  // namespace calmora
