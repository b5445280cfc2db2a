#pragma once

namespace calmora {

struct ToyBuild;

// The can toss's scene under `toy.root`.
void buildCanToss(ToyBuild& toy);

}  // namespace calmora
