#pragma once

namespace calmora {

struct ToyBuild;

// The paint throwing wall under `toy.root`.
void buildPaintThrow(ToyBuild& toy);

}  // namespace calmora
