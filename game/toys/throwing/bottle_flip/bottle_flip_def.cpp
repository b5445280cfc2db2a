/*
 * Ties the bottle flip's id to its scene builder and the figures Bottle reports.
 */
#include "game/toys/throwing/bottle_flip/bottle_flip_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& bottleFlipDef() {
  static const ToyDef def("BOTTLEFLIP", "throwing", buildBottleFlip, {"bottles", "flips"});
  return def;
}

}  // namespace calmora
