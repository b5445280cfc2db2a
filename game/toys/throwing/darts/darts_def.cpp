#include "game/toys/throwing/darts/darts_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& dartsDef() {
  static const ToyDef def("DARTS", "throwing", buildDarts, {"throws", "hits", "points", "bulls", "score"});
  return def;
}

}  // namespace calmora
