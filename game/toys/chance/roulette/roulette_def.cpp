/*
 * Hands out the toy's one definition, built on the first call and shared by reference from then
 * on.
 */
#include "game/toys/chance/roulette/roulette_scene.h"
#include "game/toys/chance/roulette/roulette_sounds.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& rouletteDef() {
  static const ToyDef def("ROULETTE", "chance", buildRoulette, {"shots", "fired", "replays"}, /*picker=*/false, roulette_sounds::registerSounds);
  return def;
}

}  // namespace calmora
