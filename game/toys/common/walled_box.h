#pragma once
// A shallow box seen face on for 2D-physics toys: a floor panel behind the play plane and four
// rounded walls with static 2D colliders tagged "Wall", named "WallLeft", "WallRight",
// "WallTop" and "WallBottom".
#include "engine/core/math/color.h"
#include "engine/core/math/vec2.h"
#include "engine/core/math/vec3.h"

#include <memory>

namespace eng {
class Material;
class Transform;
}  // namespace eng

namespace calmora {

struct WalledBoxLook {
  eng::Vec3 centre;
  eng::Vec2 inner{4.6f, 7.2f};  // the free space between the walls
  float wall = 0.32f;
  std::shared_ptr<eng::Material> floor;  // the panel behind
  std::shared_ptr<eng::Material> walls;
};

void buildWalledBox(eng::Transform& parent, const WalledBoxLook& look);

}  // namespace calmora
