#include "game/toys/throwing/can_toss/can_toss_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& canTossDef() {
  static const ToyDef def("CANTOSS", "throwing", buildCanToss, {"throws", "inCan", "streak", "best"});
  return def;
}

}  // namespace calmora
