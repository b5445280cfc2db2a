#pragma once

namespace calmora {

struct ToyBuild;

// The fireworks' scene under `toy.root`.
void buildRocket(ToyBuild& toy);

}  // namespace calmora
