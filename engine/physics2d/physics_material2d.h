#pragma once
// Surface properties shared by 2D colliders. Friction and bounciness combine as in Box2D:
// friction by geometric mean, bounciness by maximum.
#include <memory>

namespace eng {

struct PhysicsMaterial2D {
  float friction = 0.4f;
  float bounciness = 0.0f;
};

using PhysicsMaterial2DRef = std::shared_ptr<const PhysicsMaterial2D>;

}  // namespace eng
