/*
 * Defines the doll viewer once, with its scene builder, picker and the two figures DollController
 * sets.
 */
#include "game/toys/destruction/doll_viewer/doll_viewer_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& dollViewerDef() {
  static const ToyDef def("BUPBE", "destruction", buildDollViewer, {"degrees", "design"}, /*picker=*/true);
  return def;
}

}  // namespace calmora
