/*
 * Builds the toy's definition once, on the first call, and returns that same static object ever
 * after.
 */
#include "game/toys/calm/bounce_logo/bounce_logo_art.h"
#include "game/toys/calm/bounce_logo/bounce_logo_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& bounceLogoDef() {
  static const ToyDef def("BOUNCELOGO", "calm", buildBounceLogo, {"bounces", "colour"}, /*picker=*/false, bounce_logo_art::registerSounds);
  return def;
}

}  // namespace calmora
