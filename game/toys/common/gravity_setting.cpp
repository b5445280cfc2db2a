/*
 * Applies its vector as the 3D physics gravity, once, at start.
 */
#include "game/toys/common/gravity_setting.h"

#include "engine/physics3d/physics.h"

namespace calmora {

void GravitySetting::start() { eng::Physics::setGravity(vector); }

}  // namespace calmora
