#pragma once
namespace calmora {

struct ToyBuild;

// The slot machine toy: a chrome cabinet with three reels behind glass and a lever on its side.
void buildSlotMachine(ToyBuild& toy);

}  // namespace calmora
