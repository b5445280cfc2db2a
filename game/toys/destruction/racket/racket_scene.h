#pragma once
namespace calmora {

struct ToyBuild;

// The electric racket toy: a night garden, mosquitoes flying across and a racket that zaps them.
void buildRacket(ToyBuild& toy);

}  // namespace calmora
