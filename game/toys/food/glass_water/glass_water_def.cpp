/*
 * Defines the glass toy once, with the "drips" key its controller counts under.
 */
#include "game/toys/food/glass_water/glass_water_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& glassWaterDef() {
  static const ToyDef def("GLASSWATER", "food", buildGlassWater, {"drips"});
  return def;
}

}  // namespace calmora
