/*
 * Defines the maze toy's entry, built once on the first call.
 */
#include "game/toys/chance/maze/maze_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& mazeDef() {
  static const ToyDef def("MAZE", "chance", buildMaze, {"goals"});
  return def;
}

}  // namespace calmora
