#pragma once

namespace calmora {

struct ToyBuild;

// The cup flip's scene under `root`.
void buildFlipCup(ToyBuild& toy);

}  // namespace calmora
