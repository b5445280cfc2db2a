#include "game/toys/chance/roulette/roulette_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& rouletteDef() {
  static const ToyDef def("ROULETTE", "chance", buildRoulette, {"shots", "fired", "replays"});
  return def;
}

}  // namespace calmora
