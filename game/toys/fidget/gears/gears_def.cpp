/*
 * Hands out the gears toy's definition, built once on the first call.
 */
#include "game/toys/fidget/gears/gears_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& gearsDef() {
  static const ToyDef def("GEARS", "fidget", buildGears, {"clicks", "gearSet"});
  return def;
}

}  // namespace calmora
