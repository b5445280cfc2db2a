/*
 * Builds the toy's definition on the first call and returns that same object from then on.
 */
#include "game/toys/calm/stones/stones_art.h"
#include "game/toys/calm/stones/stones_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& stonesDef() {
  static const ToyDef def("XEPDA", "calm", buildStones, {"stones", "grabs", "shakes", "design"}, /*picker=*/true, stones_art::registerSounds);
  return def;
}

}  // namespace calmora
