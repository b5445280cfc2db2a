#pragma once

namespace calmora {

struct ToyBuild;

// The dalgona candy's scene under `toy.root`.
void buildDalgona(ToyBuild& toy);

}  // namespace calmora
