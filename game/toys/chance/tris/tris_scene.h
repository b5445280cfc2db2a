#pragma once
namespace calmora {

struct ToyBuild;

// The tic-tac-toe toy: a chalkboard with a hand-drawn grid and the visit's score.
void buildTris(ToyBuild& toy);

}  // namespace calmora
