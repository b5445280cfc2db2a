/*
 * Describes the taps toy once, on first use: its scene builder, figures, picker and sound
 * registration.
 */
#include "game/toys/fidget/valves/valve_sounds.h"
#include "game/toys/fidget/valves/valves_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& valvesDef() {
  static const ToyDef def("ONGNUOC", "fidget", buildValves, {"turns", "design"}, /*picker=*/true, valve_sounds::registerSounds);
  return def;
}

}  // namespace calmora
