/*
 * Builds the BAMBOO definition on the first call and returns that same object afterwards, tying
 * together its scene, sounds and figure.
 */
#include "game/toys/calm/bamboo/bamboo_scene.h"
#include "game/toys/calm/bamboo/bamboo_sounds.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& bambooDef() {
  static const ToyDef def("BAMBOO", "calm", buildBamboo, {"chimes"}, /*picker=*/false, bamboo_sounds::registerSounds);
  return def;
}

}  // namespace calmora
