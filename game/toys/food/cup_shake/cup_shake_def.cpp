/*
 * Builds the shake cup toy's definition on the first call and returns that same object afterwards.
 */
#include "game/toys/food/cup_shake/cup_shake_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& cupShakeDef() {
  static const ToyDef def("CUPSHAKE", "food", buildCupShake, {"kicks", "scores"}, /*picker=*/false, registerCupShakeSounds);
  return def;
}

}  // namespace calmora
