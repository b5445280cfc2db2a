#pragma once

namespace calmora {

struct ToyBuild;

// The aquarium's template (catalogue id AQUARIUM).
void buildAquarium(ToyBuild& toy);
// Registers the clips it synthesizes with the clip registry (see toy_sounds.h).
void registerAquariumSounds();

}  // namespace calmora
