/*
 * Ties the petal toy's id, figures, scene builder and sound registration into one definition,
 * built on first use.
 */
#include "game/toys/calm/petals/petals_art.h"
#include "game/toys/calm/petals/petals_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& petalsDef() {
  static const ToyDef def("FLOWER", "calm", buildPetals, {"petals", "flowers"}, /*picker=*/false, petals_art::registerSounds);
  return def;
}

}  // namespace calmora
