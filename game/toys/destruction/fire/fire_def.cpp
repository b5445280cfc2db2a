/*
 * Defines the fire toy once, with its scene builder, three figures, no picker and its sound
 * registration.
 */
#include "game/toys/destruction/fire/fire_art.h"
#include "game/toys/destruction/fire/fire_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& fireDef() {
  static const ToyDef def("FIRE", "destruction", buildFire, {"sprays", "firesOut", "houses"}, /*picker=*/false, fire_art::registerSounds);
  return def;
}

}  // namespace calmora
