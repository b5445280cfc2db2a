/*
 * Ties the id MAGICBALL to its builder, its sounds and the two figures MagicBall counts.
 */
#include "game/toys/fidget/magic_ball/magic_ball_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& magicBallDef() {
  static const ToyDef def("MAGICBALL", "fidget", buildMagicBall, {"shakes", "answers"}, /*picker=*/false, registerMagicBallSounds);
  return def;
}

}  // namespace calmora
