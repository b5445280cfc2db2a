#pragma once

namespace calmora {

struct ToyBuild;

// The fogged window's scene under `toy.root`.
void buildFogWindow(ToyBuild& toy);

}  // namespace calmora
