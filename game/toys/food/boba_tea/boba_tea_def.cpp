#include "game/toys/food/boba_tea/boba_tea_look.h"
#include "game/toys/food/boba_tea/boba_tea_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& bobaTeaDef() {
  static const ToyDef def("BOBATEA", "food", buildBobaTea, {"toppings", "swallowed", "servings", "cup", "sips"}, /*picker=*/true,
                          boba_tea_look::registerSounds);
  return def;
}

}  // namespace calmora
