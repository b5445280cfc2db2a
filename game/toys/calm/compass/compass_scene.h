#pragma once
namespace calmora {

struct ToyBuild;

// The compass's scene: a brass compass seen from above, its card under a glass, and the relax
// meter.
void buildCompass(ToyBuild& toy);

}  // namespace calmora
