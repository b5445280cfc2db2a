/*
 * Computes each position from the stored start, so rounding errors never build up.
 */
#include "game/input/move.h"

#include "engine/time/time_state.h"

#include <cmath>

namespace calmora {

void Move::update() {
  transform().setPosition(_startPosition + velocita * static_cast<float>(std::sin(eng::Time::time())));
}

}  // namespace calmora
