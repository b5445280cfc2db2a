#pragma once
namespace calmora {

struct ToyBuild;

// The balloon toy: a hand pump with a balloon on its hose, the burst counter and the relax meter.
void buildBalloons(ToyBuild& build);

}  // namespace calmora
