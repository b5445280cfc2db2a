/*
 * Holds the slicing toy's one definition, built on the first call.
 */
#include "game/toys/food/slice/slice_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& sliceDef() {
  static const ToyDef def("SLICE", "food", buildSlice, {"slices", "foods"});
  return def;
}

}  // namespace calmora
