/*
 * Builds the fogged window's definition on first call and returns that same object afterwards.
 */
#include "game/toys/calm/fog_window/fog_window_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& fogWindowDef() {
  static const ToyDef def("FOGWINDOW", "calm", buildFogWindow, {"strokes", "turns"});
  return def;
}

}  // namespace calmora
