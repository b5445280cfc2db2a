/*
 * Supplies the bubbles toy's one shared definition, built on first call.
 */
#include "game/toys/fidget/bubbles/bubbles_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& bubblesDef() {
  static const ToyDef def("BUBBLES", "fidget", buildBubbles, {"popped"});
  return def;
}

}  // namespace calmora
