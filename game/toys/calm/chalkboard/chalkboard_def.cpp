/*
 * Creates the chalkboard's definition on the first call and returns it thereafter.
 */
#include "game/toys/calm/chalkboard/chalkboard_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& chalkboardDef() {
  static const ToyDef def("CHALKBOARD", "calm", buildChalkboard, {"strokes", "turns"});
  return def;
}

}  // namespace calmora
