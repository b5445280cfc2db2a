/*
 * Makes the toy's definition on the first call and returns that same object afterwards.
 */
#include "game/toys/calm/mirror/mirror_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& mirrorDef() {
  static const ToyDef def("MIRROR", "calm", buildMirror, {"patterns", "turns"});
  return def;
}

}  // namespace calmora
