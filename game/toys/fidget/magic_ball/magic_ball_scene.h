#pragma once

namespace calmora {

struct ToyBuild;

// The fortune ball's template (catalogue id MAGICBALL).
void buildMagicBall(ToyBuild& toy);

}  // namespace calmora
