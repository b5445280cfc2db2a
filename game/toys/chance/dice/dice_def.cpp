/*
 * Describes the dice toy in one ToyDef, built on the first call.
 */
#include "game/toys/chance/dice/dice_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& diceDef() {
  static const ToyDef def("XUCXAC", "chance", buildDice, {"shakes", "rolls", "sum", "rattles", "design"}, /*picker=*/true);
  return def;
}

}  // namespace calmora
