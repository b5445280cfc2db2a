/*
 * Builds the illusion's definition once, listing the two figures that AoGiac records.
 */
#include "game/toys/calm/illusion/illusion_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& illusionDef() {
  static const ToyDef def("AOGIAC", "calm", buildIllusion, {"fades", "picture"});
  return def;
}

}  // namespace calmora
