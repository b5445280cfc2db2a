#pragma once
namespace calmora {

struct ToyBuild;

// The cup shuffle toy: three cups and a ball on a table, the level and the two buttons.
void buildSwapCup(ToyBuild& toy);

}  // namespace calmora
