/*
 * Moves one plate through its life: in from the side, a tap that sends its food to the mouth, then
 * out of sight. isEat gates the taps: it is set while the plate slides in, stays set once the food
 * is taken, and is cleared at the end of the next slide in.
 */
#include "game/toys/food/mukbang/food_mukbang.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/tween/tween_ops.h"
#include "game/app/play/toy_play.h"
#include "game/toys/food/mukbang/mukbang_controller.h"

namespace calmora {

void FoodMukbang::Arrive() {
  eng::Tweens::kill(transform());
  if (eng::Transform* f = foodHome.get()) {
    // The flight to the mouth is targeted at the food's own transform, so this reaches one still
    // under way.
    eng::Tweens::kill(*f);
    f->setParent(&transform(), false);
    f->setLocalPosition(foodPos);
    f->setLocalScale(foodScale);
    f->setLocalRotation(eng::Quat::identity());
    f->gameObject().setActive(true);
    food = f;
  }
  transform().setPosition(posStartPlate);
  isEat = true;
  eng::Ref<FoodMukbang> self(this);
  eng::tween::move(transform(), posEndPlate, 1).ease(eng::Ease::OutCubic).setTarget(*this).onComplete([self] {
    if (FoodMukbang* f = self.get()) f->isEat = false;
  });
}

void FoodMukbang::Tap(const ToyFinger&) {
  MukbangController* c = controller.get();
  eng::Transform* dish = food.get();
  eng::Transform* mouth = posMoveEat.get();
  // An empty plate waits for a refill or another dish.
  if (!c || !dish || !mouth || isEat || c->isEat || (play && play->paused())) return;
  c->OnOpenMouth();
  isEat = true;
  // Reparented with its world place kept, so the food no longer follows the plate.
  dish->setParent(&c->transform(), true);
  eng::Ref<MukbangController> ctl = controller;
  eng::Ref<eng::Transform> flying(dish);
  // Copied out so the callback needs nothing from the plate, which may be leaving by then.
  const float seconds = timeEat;
  const int id = idFood;
  auto clip = clipEat;
  eng::tween::move(*dish, mouth->position(), 1).ease(eng::Ease::InOutSine).setTarget(*dish);
  eng::tween::scale(*dish, 0.35f, 1).ease(eng::Ease::InCubic).setTarget(*dish).onComplete([ctl, flying, seconds, id, clip] {
    if (MukbangController* m = ctl.get()) m->OnEat(seconds, id, clip);
    if (eng::Transform* t = flying.get()) t->gameObject().setActive(false);
  });
  food = nullptr;
}

void FoodMukbang::SendAway() {
  isEat = true;
  // Renamed so that the name Plate is left to the one now served.
  gameObject().setName("PlateLeaving");
  eng::Ref<FoodMukbang> self(this);
  eng::tween::move(transform(), posDestroyPlate, 1).ease(eng::Ease::InCubic).setTarget(*this).onComplete([self] {
    if (FoodMukbang* f = self.get()) f->gameObject().setActive(false);
  });
}

}  // namespace calmora
