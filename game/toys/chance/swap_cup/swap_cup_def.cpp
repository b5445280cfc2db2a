/*
 * Builds the toy's ToyDef once, on the first call; the figure names are the ones swap_cup.cpp
 * reports.
 */
#include "game/toys/chance/swap_cup/swap_cup_scene.h"
#include "game/toys/chance/swap_cup/swap_cup_sounds.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& swapCupDef() {
  static const ToyDef def("SWAPCUP", "chance", buildSwapCup, {"level", "swaps", "found", "missed"}, /*picker=*/false, swap_cup_sounds::registerSounds);
  return def;
}

}  // namespace calmora
