#pragma once

namespace calmora {

struct ToyBuild;

// The bottle flip's scene under `root`.
void buildBottleFlip(ToyBuild& toy);

}  // namespace calmora
