#pragma once

namespace calmora {

struct ToyBuild;

// The aquarium's template (catalogue id AQUARIUM).
void buildAquarium(ToyBuild& toy);

}  // namespace calmora
