#pragma once
namespace calmora {

struct ToyBuild;

// The petal toy's scene: a daisy and a cosmos (one shown at a time) on their stems, twenty
// petals each, the spring drag for plucked petals, and the relax meter.
void buildPetals(ToyBuild& toy);

}  // namespace calmora
