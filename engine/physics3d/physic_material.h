#pragma once
// Surface properties of 3D colliders. Pairs use the average of both sides.
#include <memory>

namespace eng {

struct PhysicMaterial {
  float friction = 0.6f;
  float bounciness = 0.0f;
};

using PhysicMaterialRef = std::shared_ptr<const PhysicMaterial>;

}  // namespace eng
