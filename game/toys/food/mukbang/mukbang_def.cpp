/*
 * Hands out the toy's one definition, built on the first call and shared by every later one.
 */
#include "game/toys/food/mukbang/mukbang_look.h"
#include "game/toys/food/mukbang/mukbang_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& mukbangDef() {
  static const ToyDef def("MUKBANG", "food", buildMukbang, {"served", "meals", "order"}, /*picker=*/true, mukbang_look::registerSounds);
  return def;
}

}  // namespace calmora
