/*
 * Describes the toy to the app: one ToyDef, constructed on the first call and shared afterwards,
 * carries its builder and sound registration.
 */
#include "game/toys/fidget/fidget_cube/fidget_cube_scene.h"
#include "game/toys/fidget/fidget_cube/fidget_cube_sounds.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& fidgetCubeDef() {
  static const ToyDef def("FIDCUBE", "fidget", buildFidgetCube, {"buttons", "ball", "switch", "gears", "joystick", "dial", "pad", "turns", "design"}, /*picker=*/true, fidget_cube_sounds::registerSounds);
  return def;
}

}  // namespace calmora
