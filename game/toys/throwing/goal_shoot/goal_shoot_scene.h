#pragma once

namespace calmora {

struct ToyBuild;

// The penalty kick's scene under `toy.root`.
void buildGoalShoot(ToyBuild& toy);

}  // namespace calmora
