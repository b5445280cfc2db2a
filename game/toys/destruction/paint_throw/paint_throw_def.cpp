/*
 * Defines the paint toy once, tying its scene builder to the figures its controller counts.
 */
#include "game/toys/destruction/paint_throw/paint_throw_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& paintThrowDef() {
  static const ToyDef def("PAINT", "destruction", buildPaintThrow, {"throws", "splashes", "clears"});
  return def;
}

}  // namespace calmora
