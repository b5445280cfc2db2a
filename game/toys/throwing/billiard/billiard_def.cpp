/*
 * Describes the pool toy; the listed keys are those Billiard adds its figures under.
 */
#include "game/toys/throwing/billiard/billiard_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& billiardDef() {
  static const ToyDef def("BILLIARD", "throwing", buildBilliard, {"shots", "pocketed", "racks"});
  return def;
}

}  // namespace calmora
