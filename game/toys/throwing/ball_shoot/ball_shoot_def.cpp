/*
 * Builds the hoop toy's definition on the first call and returns that object afterwards.
 */
#include "game/toys/throwing/ball_shoot/ball_shoot_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& ballShootDef() {
  static const ToyDef def("BALLSHOOT", "throwing", buildBallShoot, {"shots", "baskets", "layout"});
  return def;
}

}  // namespace calmora
