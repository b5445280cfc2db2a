/*
 * The shaker's single ToyDef, built on first use; its figure names match those SaltShaker reports.
 */
#include "game/toys/fidget/salt_shaker/salt_shaker_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& saltShakerDef() {
  static const ToyDef def("GIAVI", "fidget", buildSaltShaker, {"shakes", "grains", "design"}, /*picker=*/true);
  return def;
}

}  // namespace calmora
