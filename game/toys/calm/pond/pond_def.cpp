/*
 * Ties the pond's id, figures, scene builder and sound registration into one definition, built on
 * first use.
 */
#include "game/toys/calm/pond/pond_art.h"
#include "game/toys/calm/pond/pond_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& pondDef() {
  static const ToyDef def("POND", "calm", buildPond, {"ripples", "bumps", "leaves"}, /*picker=*/false, pond_art::registerSounds);
  return def;
}

}  // namespace calmora
