/*
 * Supplies the crusher toy's definition, built once on the first call and then shared.
 */
#include "game/toys/destruction/crusher/crusher_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& crusherDef() {
  static const ToyDef def("NGHIENMAY", "destruction", buildCrusher, {"breaks", "fed", "design"}, /*picker=*/true);
  return def;
}

}  // namespace calmora
