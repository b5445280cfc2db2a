#pragma once
namespace calmora {

struct ToyBuild;

// The illusion's scene: a turning round picture in a soft frame, its two renderers for the
// cross-fade, the calm music and the relax meter.
void buildIllusion(ToyBuild& toy);

}  // namespace calmora
