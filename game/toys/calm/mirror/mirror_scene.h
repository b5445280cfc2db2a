#pragma once

namespace calmora {

struct ToyBuild;

// The kaleidoscope's scene under `toy.root`.
void buildMirror(ToyBuild& toy);

}  // namespace calmora
