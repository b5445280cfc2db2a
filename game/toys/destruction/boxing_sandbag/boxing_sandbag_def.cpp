/*
 * Builds the toy's definition once, on the first call, and hands out that same object from then
 * on.
 */
#include "game/toys/destruction/boxing_sandbag/boxing_sandbag_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& boxingSandbagDef() {
  static const ToyDef def("DAMBOC", "destruction", buildBoxingSandbag, {"punches", "swipes", "design"},
                          /*picker=*/true);
  return def;
}

}  // namespace calmora
