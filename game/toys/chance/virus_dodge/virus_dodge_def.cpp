/*
 * Builds the toy's definition on the first call and returns that same object afterwards.
 */
#include "game/toys/chance/virus_dodge/virus_dodge_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& virusDodgeDef() {
  static const ToyDef def("AVOIDVIRUS", "chance", buildVirusDodge, {"score", "spawned", "hits", "restarts"});
  return def;
}

}  // namespace calmora
