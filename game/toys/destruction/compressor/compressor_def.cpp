/*
 * Supplies the press toy's definition, built once on the first call and shared by later callers.
 */
#include "game/toys/destruction/compressor/compressor_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& compressorDef() {
  static const ToyDef def("MAYEP", "destruction", buildCompressor, {"presses", "bursts", "design"}, /*picker=*/true);
  return def;
}

}  // namespace calmora
