/*
 * Builds the slime's toy definition on first call and returns that same object afterwards.
 */
#include "game/toys/fidget/slime/slime_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& slimeDef() {
  static const ToyDef def("SLIME", "fidget", buildSlime, {"squishes", "design"}, /*picker=*/true);
  return def;
}

}  // namespace calmora
