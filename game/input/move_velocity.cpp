/*
 * Sways around the stored start: velocity 2 with tempo 0.5 reaches one unit either way.
 */
#include "game/input/move_velocity.h"

#include "engine/time/time_state.h"

#include <cmath>

namespace calmora {

void MoveVelocity::update() {
  transform().setPosition(_startPosition + velocity * tempo * static_cast<float>(std::sin(eng::Time::time())));
}

}  // namespace calmora
