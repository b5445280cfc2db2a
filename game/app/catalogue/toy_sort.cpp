/*
 * Clones the template toy under this object's own transform, switching each copy on and resetting
 * its scale to one.
 */
#include "game/app/catalogue/toy_sort.h"

#include "engine/scene/world.h"

namespace calmora {

void ToySort::start() {
  eng::GameObject* pf = toyPf.get();
  if (!pf) return;
  for (int i = 0; i < toyCountSpawn; ++i) {
    auto& copy = world().instantiate(*pf, &transform());
    copy.setActive(true);
    copy.transform().setLocalScale({1, 1, 1});
  }
}

}  // namespace calmora
