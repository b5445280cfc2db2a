/*
 * Builds the compass toy's definition on first call, then reuses it.
 */
#include "game/toys/calm/compass/compass_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& compassDef() {
  static const ToyDef def("COMPASS", "calm", buildCompass, {"degreesTurned"});
  return def;
}

}  // namespace calmora
