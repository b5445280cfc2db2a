#include "game/toys/food/boba_tea/topping_bobatea.h"

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace calmora {

void ToppingBobatea::start() {
  // The looks are its children (a copy's own, not the template's).
  tps.clear();
  for (eng::Transform* child : transform().children()) tps.emplace_back(&child->gameObject());
  if (!isRandom || tps.empty()) return;
  const int pick = eng::Random::global().range(0, static_cast<int>(tps.size()));
  for (size_t i = 0; i < tps.size(); ++i)
    if (eng::GameObject* o = tps[i].get()) o->setActive(static_cast<int>(i) == pick);
}

}  // namespace calmora
