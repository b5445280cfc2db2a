/*
 * Supplies the one shared definition that links the TRIS id to its builder, five figures and sound
 * registration.
 */
#include "game/toys/chance/tris/tris_scene.h"
#include "game/toys/chance/tris/tris_sounds.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& trisDef() {
  static const ToyDef def("TRIS", "chance", buildTris, {"crosses", "noughts", "wins", "draws", "losses"}, /*picker=*/false, tris_sounds::registerSounds);
  return def;
}

}  // namespace calmora
