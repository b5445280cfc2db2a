/*
 * Builds the toy's definition on the first call, tying its id to its scene builder and sound
 * registration.
 */
#include "game/toys/destruction/money_gun/money_gun_look.h"
#include "game/toys/destruction/money_gun/money_gun_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& moneyGunDef() {
  static const ToyDef def("BANTIEN", "destruction", buildMoneyGun, {"shots", "design"}, /*picker=*/true, money_gun::registerSounds);
  return def;
}

}  // namespace calmora
