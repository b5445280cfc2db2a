#include "game/toys/calm/petals/flower.h"

#include "engine/scene/game_object.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/input/multi_drag_rigidbody_2d.h"
#include "game/toys/calm/petals/flower_manager.h"

namespace calmora {

void Flower::start() {
  // Two fingers pluck two petals; the hub's setting comes back when the toy goes.
  if (play) play->setMultiTouch(true);
  index = 0;
  for (size_t i = 0; i < flowers.size(); ++i)
    if (eng::GameObject* f = flowers[i].get()) f->setActive(i == 0);
  flower = flowers.empty() ? eng::Ref<eng::GameObject>() : flowers[0];
  flowerManager = flower ? flower->getComponent<FlowerManager>() : nullptr;
}

void Flower::update() {
  if (!play) return;
  // On whenever no popup is up, so the drag comes back as soon as a pause ends.
  if (MultiDragRigidbody2D* d = multiDragRigidbody.get(); d && d->enabled() == play->paused())
    d->setEnabled(!play->paused());
  FlowerManager* m = flowerManager.get();
  if (!m || m->torn < kPetalsPerFlower) return;
  m->torn = 0;
  ChangeFlower();
}

void Flower::ChangeFlower() {
  play->countAction();
  play->figures().add("flowers");
  if (flowers.empty()) return;
  index = (index + 1) % static_cast<int>(flowers.size());
  for (const auto& f : flowers)
    if (eng::GameObject* o = f.get()) o->setActive(false);
  flower = flowers[static_cast<size_t>(index)];
  if (eng::GameObject* o = flower.get()) {
    o->setActive(true);
    flowerManager = o->getComponent<FlowerManager>();
  }
  if (FlowerManager* m = flowerManager.get()) m->ResetPetals();
}

}  // namespace calmora
