/*
 * Builds one shared toy definition on first use, naming the figures the controller counts.
 */
#include "game/toys/destruction/stone_break/stone_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& stoneDef() {
  static const ToyDef def("STONE", "destruction", buildStone, {"taps", "treasures", "rocks"});
  return def;
}

}  // namespace calmora
