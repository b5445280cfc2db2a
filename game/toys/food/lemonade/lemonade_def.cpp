/*
 * Defines the lemonade toy once; its three figure keys are the ones NUOCCHANH sets or adds to.
 */
#include "game/toys/food/lemonade/lemonade_art.h"
#include "game/toys/food/lemonade/lemonade_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& lemonadeDef() {
  static const ToyDef def("NUOCCHANH", "food", buildLemonade, {"toppings", "glasses", "glass"}, /*picker=*/true, lemonade_art::registerSounds);
  return def;
}

}  // namespace calmora
