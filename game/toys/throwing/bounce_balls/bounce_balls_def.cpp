/*
 * Ties the bouncing balls' id to their scene builder, the figures Pallina counts and the function
 * that registers their sounds.
 */
#include "game/toys/throwing/bounce_balls/bounce_balls_scene.h"
#include "game/toys/throwing/bounce_balls/bounce_balls_sounds.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& bounceBallsDef() {
  static const ToyDef def("BOUNCEBALLS", "throwing", buildBounceBalls, {"clicks", "wallHits"}, /*picker=*/false, bounce_balls_sounds::registerSounds);
  return def;
}

}  // namespace calmora
