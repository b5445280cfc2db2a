/*
 * Runs the meal from serving to the next wish. OnEarned sends the old plate off and brings one in;
 * a tap on it calls OnOpenMouth, and a second later, when the food lands, OnEat starts the chewing
 * and a timer that ends in endMeal. isEat is set from OnEat to endMeal, while isInitFood remembers
 * that a plate was served since the last bite, which decides whether the refill button shows.
 */
#include "game/toys/food/mukbang/mukbang_controller.h"

#include "engine/anim/animator.h"
#include "engine/audio/components/audio_source.h"
#include "engine/core/random.h"
#include "engine/render/components/text_mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/time/time_state.h"
#include "engine/tween/tween_ops.h"
#include "game/app/play/design_picker.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/food/mukbang/food_mukbang.h"

#include <cmath>

namespace calmora {

void MukbangController::start() {
  makePlates();
  if (eng::GameObject* b = btnRefill.get()) b->setActive(false);
  chooseOrder();
  showBubble(true);
}

// Every plate is made once, so serving creates nothing. The menu may serve before this
// component's start, so whichever comes first makes them.
void MukbangController::makePlates() {
  if (!plates_.empty()) return;
  // The index goes onto the templates before they are copied, because a plate hands it to OnEat to
  // tell what was eaten.
  for (size_t i = 0; i < foods.size(); ++i)
    if (eng::GameObject* f = foods[i].get())
      if (auto* dish = f->getComponent<FoodMukbang>()) dish->idFood = static_cast<int>(i);
  nextCopy_.assign(foods.size(), 0);
  for (auto& f : foods)
    for (int k = 0; k < kCopies; ++k) {
      eng::GameObject* t = f.get();
      if (!t) {
        // A missing template still takes its slots, so that id * kCopies keeps pointing at the
        // right dish.
        plates_.emplace_back();
        continue;
      }
      eng::GameObject& copy = world().instantiate(*t, &transform());
      copy.setName("Plate");
      if (auto* plate = copy.getComponent<FoodMukbang>()) plate->controller = eng::Ref<MukbangController>(this);
      plates_.emplace_back(&copy);
    }
}

// audioSource doubles as the sign that she is chewing: OnEat sets it and endMeal clears it. Time
// adds up only while it is set and play is not paused.
void MukbangController::update() {
  if (!play || play->paused() || !audioSource.get()) return;
  countSoundPlay += eng::Time::deltaTime();
  if (countSoundPlay >= timeSoundRelax) {
    countSoundPlay = 0;
    play->relax();
  }
}

// The draw does not leave out the current dish, so the same wish can come twice running.
void MukbangController::chooseOrder() {
  if (foods.empty()) return;
  idFood = eng::Random::global().range(0, static_cast<int>(foods.size()));
  if (eng::TextMesh* t = txtOrder.get())
    if (eng::GameObject* f = foods[static_cast<size_t>(idFood)].get()) t->text = f->name();
  if (play) play->figures().set("order", idFood);
}

void MukbangController::showBubble(bool shown) {
  if (eng::TextMesh* t = txtOrder.get())
    if (eng::Transform* bubble = t->transform().parent()) bubble->gameObject().setActive(shown);
}

void MukbangController::OnEarned(int id) {
  if (id < 0 || id >= static_cast<int>(foods.size())) return;
  // Serving during a meal sets this again, and endMeal then leaves the refill button hidden.
  isInitFood = true;
  if (eng::GameObject* b = btnRefill.get()) b->setActive(false);
  idEat = id;
  if (eng::GameObject* old = itemSp.get())
    if (auto* plate = old->getComponent<FoodMukbang>()) plate->SendAway();
  for (auto& f : foods)
    if (eng::GameObject* t = f.get()) t->setActive(false);
  makePlates();
  // The copies take turns, so serving a dish twice running does not reuse the plate that is
  // leaving: dish 2 uses slot 4, then 5, then 4 again.
  const size_t slot = static_cast<size_t>(id) * kCopies + static_cast<size_t>(nextCopy_[static_cast<size_t>(id)]);
  nextCopy_[static_cast<size_t>(id)] = (nextCopy_[static_cast<size_t>(id)] + 1) % kCopies;
  eng::GameObject* copy = slot < plates_.size() ? plates_[slot].get() : nullptr;
  if (!copy) return;
  copy->setName("Plate");  // what scripts tap
  copy->setActive(true);
  itemSp = eng::Ref<eng::GameObject>(copy);
  if (auto* plate = copy->getComponent<FoodMukbang>()) plate->Arrive();
  if (play) {
    play->sfx(clipServe, {.volume = 0.6f, .randomPitch = 0.1f});
    play->figures().add("served");
  }
}

// Goes through the picker like a choice from the menu instead of calling OnEarned itself.
void MukbangController::OnRefill() {
  if (DesignPicker* p = picker.get()) p->OnClickChooseItem(idEat);
}

void MukbangController::PressRefill(const ToyFinger&) {
  if (play && play->paused()) return;
  OnRefill();
}

void MukbangController::OnOpenMouth() {
  isInitFood = false;
  if (eng::Animator* a = girlAnim.get()) a->play("MukbangGirl_OpenMouth");
  showBubble(false);
}

void MukbangController::OnEat(float timeEat, int id, eng::audio::ClipPtr clip) {
  if (isEat) return;
  if (play) {
    play->modelOfferByCount();
    play->countAction();
    audioSource = play->sfx(clip, {.volume = 0.8f, .randomPitch = 0.06f, .loop = true});
  }
  countSoundPlay = 0;
  isEat = true;
  if (eng::Animator* a = girlAnim.get()) a->play("MukbangGirl_Eat");
  // Only whole seconds count.
  const float seconds = std::floor(std::max(timeEat, 0.0f));
  eng::Ref<MukbangController> self(this);
  eng::tween::delayedCall(seconds, [self, id] {
    if (MukbangController* c = self.get()) c->endMeal(id);
  }).setTarget(*this);
}

void MukbangController::endMeal(int id) {
  isEat = false;
  if (!isInitFood)
    if (eng::GameObject* b = btnRefill.get()) b->setActive(true);
  // Eating some other dish leaves the wish as it was, and the bubble comes back with it.
  if (id == idFood) chooseOrder();
  showBubble(true);
  if (play) {
    play->stop(audioSource);
    play->figures().add("meals");
  }
  audioSource = nullptr;
  if (eng::Animator* a = girlAnim.get()) a->play("MukbangGirl_Idle");
}

}  // namespace calmora
