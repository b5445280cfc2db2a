#pragma once

namespace calmora {

struct ToyBuild;

// The shake cup game's template (catalogue id CUPSHAKE).
void buildCupShake(ToyBuild& toy);
// Registers the clips it synthesizes with the clip registry (see toy_sounds.h).
void registerCupShakeSounds();

}  // namespace calmora
