/*
 * Ties the id POPIT to its builder, its picker and the figures PopItController keeps.
 */
#include "game/toys/fidget/popit/pop_it_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& popItDef() {
  static const ToyDef def("POPIT", "fidget", buildPopIt, {"popped", "faceTurns", "design"}, /*picker=*/true);
  return def;
}

}  // namespace calmora
