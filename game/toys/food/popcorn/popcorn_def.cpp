/*
 * Builds the popcorn's definition once, on the first call, naming the four figures that Popcorn
 * and CookCorn count.
 */
#include "game/toys/food/popcorn/popcorn_look.h"
#include "game/toys/food/popcorn/popcorn_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& popcornDef() {
  static const ToyDef def("POPCORN", "food", buildPopcorn, {"handfuls", "kernels", "popped", "batches"}, /*picker=*/false, popcorn_look::registerSounds);
  return def;
}

}  // namespace calmora
