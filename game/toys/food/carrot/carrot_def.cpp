/*
 * Describes the chopping board toy for the catalogue; the definition is built once, on the first
 * call.
 */
#include "game/toys/food/carrot/carrot_look.h"
#include "game/toys/food/carrot/carrot_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& carrotDef() {
  static const ToyDef def("CHATCU", "food", buildCarrot, {"chops", "vegetables", "shakes", "design"}, /*picker=*/true, carrot_look::registerSounds);
  return def;
}

}  // namespace calmora
