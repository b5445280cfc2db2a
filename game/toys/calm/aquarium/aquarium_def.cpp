/*
 * Builds the AQUARIUM definition on the first call and returns that same object afterwards; its
 * figure names match those Aquarium counts.
 */
#include "game/toys/calm/aquarium/aquarium_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& aquariumDef() {
  static const ToyDef def("AQUARIUM", "calm", buildAquarium, {"taps", "flights", "bites"}, /*picker=*/false, registerAquariumSounds);
  return def;
}

}  // namespace calmora
