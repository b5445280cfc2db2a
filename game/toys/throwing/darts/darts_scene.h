#pragma once

namespace calmora {

struct ToyBuild;

// The darts toy's scene under `toy.root`.
void buildDarts(ToyBuild& toy);

}  // namespace calmora
