#include "game/toys/destruction/rock_throw/rock_throw_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& rockThrowDef() {
  static const ToyDef def("ROCKTHROW", "destruction", buildRockThrow, {"throws", "skips", "hits"});
  return def;
}

}  // namespace calmora
