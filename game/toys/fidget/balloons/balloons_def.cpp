/*
 * Builds the balloon toy's shared definition on first call, tying together its scene builder,
 * figure names and sound registration.
 */
#include "game/toys/fidget/balloons/balloon_sounds.h"
#include "game/toys/fidget/balloons/balloons_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& balloonsDef() {
  static const ToyDef def("BALLOON", "fidget", buildBalloons, {"pumps", "bursts"}, /*picker=*/false, balloon_sounds::registerSounds);
  return def;
}

}  // namespace calmora
