/*
 * Ties the scene builder, the figure names and the sound registration into one definition, made on
 * the first call.
 */
#include "game/toys/calm/pendulum/pendulum_scene.h"
#include "game/toys/calm/pendulum/pendulum_sounds.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& pendulumDef() {
  static const ToyDef def("PENDULUM", "calm", buildPendulum, {"ticks", "clicks"}, /*picker=*/false, pendulum_sounds::registerSounds);
  return def;
}

}  // namespace calmora
