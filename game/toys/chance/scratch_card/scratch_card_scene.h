#pragma once

namespace calmora {

struct ToyBuild;

// The scratch cards' scene under `toy.root`.
void buildScratchCard(ToyBuild& toy);

}  // namespace calmora
