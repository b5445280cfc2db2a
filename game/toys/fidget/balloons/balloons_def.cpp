#include "game/toys/fidget/balloons/balloons_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& balloonsDef() {
  static const ToyDef def("BALLOON", "fidget", buildBalloons, {"pumps", "bursts"});
  return def;
}

}  // namespace calmora
