#pragma once

namespace calmora {

struct ToyBuild;

// The chalk board's scene under `toy.root`.
void buildChalkboard(ToyBuild& toy);

}  // namespace calmora
