#include "game/toys/destruction/rocket/rocket_scene.h"
#include "game/toys/destruction/rocket/rocket_sounds.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& rocketDef() {
  static const ToyDef def("ROCKET", "destruction", buildRocket, {"rockets", "bursts"}, /*picker=*/false, rocket_sounds::registerSounds);
  return def;
}

}  // namespace calmora
