/*
 * Polls the accelerometer every frame and writes the 2D gravity, which keeps its last value while
 * readings stay small.
 */
#include "game/toys/calm/bamboo/bamboo_manager.h"

#include "engine/input/input.h"
#include "engine/physics2d/physics2d.h"

#include <cmath>

namespace calmora {

void BambooManager::update() {
  const eng::Vec3 a = eng::Input::acceleration();
  // At severity 20 a reading of (0.5, -0.8) gives gravity (10, -17.5).
  if (std::abs(a.x) > 0.1f || std::abs(a.y) > 0.1f) eng::Physics2D::setGravity({a.x * severity, a.y * severity - 1.5f});
}

}  // namespace calmora
