/*
 * Turns the accelerometer reading into 2D gravity whenever at least one axis exceeds the dead
 * zone.
 */
#include "game/input/tilt_gravity_2d.h"

#include "engine/input/input.h"
#include "engine/physics2d/physics2d.h"

#include <cmath>

namespace calmora {

bool TiltGravity2D::Apply() {
  eng::Vec3 a = eng::Input::acceleration();
  // With the defaults, x = 0.5 and y = 0.05 pass on x alone, and both axes then count: gravity
  // (4.905, 0.4905).
  if (std::fabs(a.x) <= deadZone && std::fabs(a.y) <= deadZone) return false;
  eng::Physics2D::setGravity({a.x * strength + offset.x, a.y * strength + offset.y});
  return true;
}

}  // namespace calmora
