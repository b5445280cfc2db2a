/*
 * Builds the fizz tablet's definition once, joining its scene builder, figure names and sound
 * registration under one id.
 */
#include "game/toys/calm/fizz_tablet/fizz_tablet_art.h"
#include "game/toys/calm/fizz_tablet/fizz_tablet_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& fizzTabletDef() {
  static const ToyDef def("CSUI", "calm", buildFizzTablet, {"tablets", "fizzes", "drinks"}, /*picker=*/false, fizz_tablet_art::registerSounds);
  return def;
}

}  // namespace calmora
