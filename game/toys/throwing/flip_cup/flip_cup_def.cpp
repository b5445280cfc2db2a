/*
 * Builds the toy's definition on the first call; its figure names match those FlipCup reports.
 */
#include "game/toys/throwing/flip_cup/flip_cup_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& flipCupDef() {
  static const ToyDef def("FLIPCUP", "throwing", buildFlipCup, {"tosses", "flips"});
  return def;
}

}  // namespace calmora
