#pragma once

namespace calmora {

struct ToyBuild;

// The stone skipping pond under `toy.root`.
void buildRockThrow(ToyBuild& toy);

}  // namespace calmora
