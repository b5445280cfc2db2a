#include "game/toys/food/lemonade/lemonade_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& lemonadeDef() {
  static const ToyDef def("NUOCCHANH", "food", buildLemonade, {"toppings", "glasses", "glass"}, /*picker=*/true);
  return def;
}

}  // namespace calmora
