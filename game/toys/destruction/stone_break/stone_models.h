#pragma once
// The rocks and the treasures inside them. A rock is a lump of faceted stones packed round its
// middle, each a `PieceOfRock` with a convex collider and a body that floats until knocked
// loose; the pieces are listed front first, so the treasure shows through as they fall. The
// treasures are small shining things: a cut gem, a gold coin, a ring, a pearl, a crystal.
#include "engine/core/math/color.h"

#include <vector>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace calmora {
class ToyPlay;
}

namespace calmora::stones {

struct RockLook {
  eng::Color stone, vein;
  int pieces;
  unsigned seed;
};

const std::vector<RockLook>& rocks();
constexpr int kTreasures = 5;
// The rock template under parent (its `StoneBreak` and pieces set up), named `name`.
eng::GameObject& buildRock(eng::Transform& parent, const char* name, const RockLook& look, ToyPlay& play);
// Treasure `index` (0..kTreasures-1) under parent, its middle at parent's origin.
eng::GameObject& buildTreasure(eng::Transform& parent, int index);

}  // namespace calmora::stones
