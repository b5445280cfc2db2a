/*
 * Provides the scratch toy's single definition, created on first use and then reused.
 */
#include "game/toys/chance/scratch_card/scratch_card_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& scratchCardDef() {
  static const ToyDef def("SCRATCH", "chance", buildScratchCard, {"strokes", "points", "cards"});
  return def;
}

}  // namespace calmora
