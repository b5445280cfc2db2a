/*
 * Makes the dalgona toy's one definition on first use; its names match the dalgona code's
 * figures().add keys.
 */
#include "game/toys/food/dalgona/dalgona_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& dalgonaDef() {
  static const ToyDef def("DALGONA", "food", buildDalgona, {"lines", "scraped", "cells", "shapes", "candies"});
  return def;
}

}  // namespace calmora
