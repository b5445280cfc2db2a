#pragma once
namespace calmora {

struct ToyBuild;

// The roulette toy: a revolver on a felt table between two paper targets, under a desk lamp.
void buildRoulette(ToyBuild& toy);

}  // namespace calmora
