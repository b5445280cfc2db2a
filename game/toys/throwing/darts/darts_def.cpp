#include "game/toys/throwing/darts/darts_scene.h"
#include "game/toys/throwing/darts/darts_sounds.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& dartsDef() {
  static const ToyDef def("DARTS", "throwing", buildDarts, {"throws", "hits", "points", "bulls", "score"}, /*picker=*/false, darts_sounds::registerSounds);
  return def;
}

}  // namespace calmora
