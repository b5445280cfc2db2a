#pragma once

namespace calmora {

struct ToyBuild;

// The fortune ball's template (catalogue id MAGICBALL).
void buildMagicBall(ToyBuild& toy);
// Registers the clips it synthesizes with the clip registry (see toy_sounds.h).
void registerMagicBallSounds();

}  // namespace calmora
