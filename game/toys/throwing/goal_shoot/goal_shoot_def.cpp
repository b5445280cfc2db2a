/*
 * Builds the toy's definition on the first call; GoalShoot reports under the same two figure
 * names.
 */
#include "game/toys/throwing/goal_shoot/goal_shoot_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& goalShootDef() {
  static const ToyDef def("GOALSHOOT", "throwing", buildGoalShoot, {"kicks", "goals"});
  return def;
}

}  // namespace calmora
