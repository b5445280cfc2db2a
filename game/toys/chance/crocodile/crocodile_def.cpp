/*
 * Describes the crocodile toy in one ToyDef, built on the first call; its figure names match those
 * the controller, model and teeth update.
 */
#include "game/toys/chance/crocodile/crocodile_scene.h"
#include "game/toys/chance/crocodile/crocodile_sounds.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& crocodileDef() {
  static const ToyDef def("CASAU", "chance", buildCrocodile, {"teeth", "snaps", "resets", "design"}, /*picker=*/true, crocodile_sounds::registerSounds);
  return def;
}

}  // namespace calmora
