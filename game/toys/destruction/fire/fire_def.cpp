#include "game/toys/destruction/fire/fire_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& fireDef() {
  static const ToyDef def("FIRE", "destruction", buildFire, {"sprays", "firesOut", "houses"});
  return def;
}

}  // namespace calmora
