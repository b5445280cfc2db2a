/*
 * Runs one batch in the pot, from the cook press to the reset. Cook() starts the "Popcorn"
 * animation and a 5.9 s timer; the clip's events then call SoundOpen() at 1.3 s and PopcornX() at
 * 1.45 s, after which update() throws pieces from the pools. When the timer ends, the full load
 * and the reset button appear, and ResetCook() clears the pot and shows the add button again.
 * fillPools() has to run before the popping, as no piece is thrown without pools.
 */
#include "game/toys/food/popcorn/cook_corn.h"

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/food/popcorn/popcorn.h"

namespace calmora {

void CookCorn::fillPools(const std::vector<eng::Ref<eng::GameObject>>& looks, int perLook) {
  // A null look leaves its pool unfilled but keeps its place, so pool i still belongs to look i,
  // as lookOf expects.
  pools_.resize(looks.size());
  for (size_t i = 0; i < looks.size(); ++i)
    if (eng::GameObject* t = looks[i].get())
      pools_[i].fill(*t, transform(), perLook, {200.0f + 80.0f * static_cast<float>(i), -80});
}

void CookCorn::start() {
  if (!anim) anim = getComponent<eng::Animator>();
  showFull(false);
}

void CookCorn::showFull(bool shown) {
  for (auto& p : popcorn)
    if (eng::GameObject* o = p.get()) o->setActive(shown);
}

void CookCorn::Cook() {
  // A second call would restart the timer and the animation in the middle of a batch.
  if (cooking_) return;
  Popcorn* buttons = popcornSc.get();
  if (buttons) {
    if (auto* b = buttons->buttonCook.get()) b->setActive(false);
    if (auto* b = buttons->buttonAdd.get()) b->setActive(false);
  }
  cooking_ = true;
  cookLeft_ = kCookSeconds;
  if (eng::Animator* a = anim.get()) a->play("Popcorn", true);
}

void CookCorn::finishCook() {
  // ResetCook() does nothing while this is set, so it has to be down once the reset button shows.
  cooking_ = false;
  showFull(true);
  if (Popcorn* p = popcornSc.get())
    if (auto* b = p->buttonRs.get()) b->setActive(true);
  if (play) {
    play->relax();
    play->figures().add("batches");
  }
}

void CookCorn::PopcornX() {
  popcornX = true;
  if (Popcorn* p = popcornSc.get()) p->EmptyBed();
  // One timer from the first pop: popping stops 3 s after it began.
  popLeft_ = kPopSeconds;
  if (play) play->sfx(sound1);
}

void CookCorn::SoundOpen() {
  if (play) {
    play->sfx(sound2, {.randomPitch = 0.05f});
    play->relax();
  }
}

void CookCorn::update() {
  // A popup holds the pot where it is: its animation, the popping and the cooking time.
  const bool held = play && play->paused();
  if (eng::Animator* a = anim.get()) a->speed = held ? 0.0f : 1.0f;
  if (held) return;
  const float dt = eng::Time::deltaTime();
  if (popcornX) {
    throwPiece();
    popLeft_ -= dt;
    if (popLeft_ <= 0) popcornX = false;
  }
  if (cooking_) {
    cookLeft_ -= dt;
    if (cookLeft_ <= 0) finishCook();
  }
}

void CookCorn::throwPiece() {
  if (pools_.empty()) return;
  eng::Random& rng = eng::Random::global();
  // Picks a piece of the full load, not a look, so the looks fly in the same proportions as in the
  // heap: if 30 of 100 entries in lookOf are 2, pool 2 is picked 30% of the time. Without lookOf
  // the pools are equally likely.
  const size_t pick = static_cast<size_t>(rng.range(0, static_cast<int>(lookOf.empty() ? pools_.size() : lookOf.size())));
  const size_t look = lookOf.empty() ? pick : static_cast<size_t>(lookOf[pick]) % pools_.size();
  eng::GameObject* piece = pools_[look].take(popFrom);
  if (!piece) return;
  if (auto* body = piece->getComponent<eng::Rigidbody2D>()) {
    // Up and out over the rim, to either side, turning.
    const float side = rng.range(0, 2) == 0 ? -1.0f : 1.0f;
    body->setVelocity({side * rng.range(0.6f, 2.0f), rng.range(5.5f, 7.0f)});
    body->setAngularVelocity(rng.range(-540.0f, 540.0f));
  }
  if (play) play->figures().add("popped");
}

void CookCorn::ResetCook() {
  if (cooking_) return;
  if (play) play->countAction();
  for (auto& pool : pools_) pool.parkAll();
  popcornX = false;
  // Each batch starts from an empty pot.
  showFull(false);
  if (Popcorn* p = popcornSc.get()) {
    if (auto* b = p->buttonAdd.get()) b->setActive(true);
    if (auto* b = p->buttonRs.get()) b->setActive(false);
    // Back to zero, or Popcorn::update() would hide the add button again after a batch of more
    // than 30 handfuls.
    p->corns = 0;
    p->EmptyBed();
  }
}

int CookCorn::pops() const {
  int n = 0;
  for (const auto& pool : pools_) n += pool.inPlayCount();
  return n;
}

}  // namespace calmora
