/*
 * Throws the dice and judges the throw. Agita pushes the dice on each shake report; FineShake
 * turns the detector off and starts a judgement, which update carries from WaitRest through
 * Showing and Hiding back to Idle, where the detector comes on again. OnEarned fills diceScripts,
 * so until a pair has been chosen there are no dice to push or add up. The sum's pop runs beside
 * the phases as a small scale tween, started by popTo and advanced by animateSum.
 */
#include "game/toys/chance/dice/xucxac.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/input/shake_trigger.h"
#include "game/input/toy_finger.h"
#include "game/toys/chance/dice/dice.h"
#include "game/toys/common/buzz_gate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace calmora {
namespace {

// Both curves run from 0 to 1; at t = 0.5 this one gives 0.13 and easeOutCirc 0.87. The max keeps
// a rounding error from taking the root of a negative number.
float easeInCirc(float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }
float easeOutCirc(float t) { return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1))); }

}  // namespace

void Xucxac::start() {
  // Scale zero means hidden, and Agita tests the same scale to see whether a sum is still up.
  if (eng::TextMesh* t = scrittaPunti.get()) t->transform().setLocalScale({0, 0, 0});
  if (eng::TextMesh* t = scrittaLoss.get()) t->text = rollsText_;
}

void Xucxac::OnEarned(int i) {
  // With no pair for this index everything stays as it was, a running judgement included.
  eng::GameObject* pair = dicePfs.swapTo(i);
  if (!pair) return;
  // A judgement of the old pair would wait on dice that are gone.
  phase_ = Phase::Idle;
  isChecking = false;
  if (ShakeTrigger* s = shakeTrigger.get()) s->setEnabled(true);
  // A missing child or one without Dice leaves a null slot, which the loops over diceScripts skip.
  for (std::size_t k = 0; k < diceScripts.size(); ++k) {
    eng::Transform* child = pair->transform().childCount() > static_cast<int>(k) ? pair->transform().child(static_cast<int>(k)) : nullptr;
    diceScripts[k] = child ? child->gameObject().getComponent<Dice>() : nullptr;
  }
  eng::Physics::setGravity({0, kGravityY, 0});
  play->figures().set("design", i);
}

void Xucxac::Agita() {
  if (play->paused()) return;
  // A model swap in the middle of Showing goes to Idle with the sum still up; the next shake
  // shrinks it here.
  if (eng::TextMesh* t = scrittaPunti.get(); t && t->transform().localScale().x > 0) popTo(0, kPopSeconds, false);
  auto& rng = eng::Random::global();
  for (auto& d : diceScripts) {
    Dice* die = d.get();
    eng::Rigidbody* body = die ? die->rigid.get() : nullptr;
    if (!body) continue;
    // Sideways the push is random within 40 either way, while the lift is the full 75 for each
    // die.
    const float r1 = rng.range(-1.0f, 1.0f), r2 = rng.range(-1.0f, 1.0f);
    body->addForce({r1 * potenzaShake, potenzaShakeY, r2 * potenzaShake}, eng::ForceMode::Force);
    auto sign = [&] { return rng.value() > 0.5f ? -1.0f : 1.0f; };
    // Only the sign is random, so each axis gets a full 12 of spin one way or the other, never a
    // weak one.
    body->addTorque({torquePotenza * sign(), torquePotenza * sign(), torquePotenza * sign()}, eng::ForceMode::Force);
  }
  // One pulse per 0.1 s of shaking, not one per frame.
  if (BuzzGate* gate = buzzGate.get(); !gate || gate->take()) play->buzz();
  play->figures().add("shakes");
}

void Xucxac::FineShake() {
  if (ShakeTrigger* s = shakeTrigger.get()) s->setEnabled(false);
  // A judgement still running is dropped and a new one begins.
  isChecking = true;
  phase_ = Phase::WaitRest;
  phaseTime_ = 0;
}

void Xucxac::Toss() {
  ShakeTrigger* s = shakeTrigger.get();
  // The detector is off while a throw is judged, so a tap then does nothing.
  if (play->paused() || !s || !s->enabled()) return;
  s->shakeByHand(kHandShakeSeconds);
}

void Xucxac::judge() {
  ++rolls;
  eng::log::info("Fermi!");
  sum_ = 0;
  for (auto& d : diceScripts)
    if (Dice* die = d.get()) sum_ += die->face();
  std::snprintf(sumText_, sizeof sumText_, "%d", sum_);
  std::snprintf(rollsText_, sizeof rollsText_, "ROLLS: %d", rolls);
  if (eng::TextMesh* t = scrittaPunti.get()) t->text = sumText_;
  if (eng::TextMesh* t = scrittaLoss.get()) t->text = rollsText_;
  popTo(1, kPopSeconds, true);
  play->figures().set("rolls", rolls);
  play->figures().set("sum", sum_);
}

void Xucxac::update() {
  // Unscaled time keeps the pop and the phases running when game time is slowed or stopped; the
  // switch below also runs while the toy is paused.
  const float real = eng::Time::unscaledDeltaTime();
  animateSum(real);
  if (!play->paused()) {
    play->modelOfferByTime();
    if (eng::Input::getKeyUp(eng::KeyCode::Space)) FineShake();
    // The unseen walls and lid take the finger's ray before the felt does, so a finger over
    // any part of the tray or the dice counts.
    for (const ToyFinger& f : play->fingers()) {
      const eng::Transform* tray = this->tray.get();
      if (f.began && f.over && ((tray && f.over->isChildOf(*tray)) || f.over->isChildOf(transform()))) Toss();
    }
  }
  switch (phase_) {
    case Phase::Idle:
      break;
    case Phase::WaitRest: {
      // Slots without a die don't hold the judgement up; with no dice at all it goes through at
      // once with a sum of 0.
      bool still = true;
      for (auto& d : diceScripts)
        if (Dice* die = d.get()) still = still && die->atRest();
      if (!still) break;
      judge();
      phase_ = Phase::Showing;
      phaseTime_ = 0;
      break;
    }
    case Phase::Showing:
      phaseTime_ += real;
      if (phaseTime_ < kShowSeconds) break;
      popTo(0, kPopSeconds, false);
      phase_ = Phase::Hiding;
      phaseTime_ = 0;
      break;
    case Phase::Hiding:
      // Hiding lasts as long as the shrinking tween, so the detector comes back only once the sum
      // is gone.
      phaseTime_ += real;
      if (phaseTime_ < kPopSeconds) break;
      if (ShakeTrigger* s = shakeTrigger.get()) s->setEnabled(true);
      isChecking = false;
      phase_ = Phase::Idle;
      break;
  }
}

// Starts from the scale on screen, so a tween cut short carries on without a jump.
void Xucxac::popTo(float scale, float seconds, bool easeIn) {
  eng::TextMesh* t = scrittaPunti.get();
  popFrom_ = t ? t->transform().localScale().x : 0;
  popTo_ = scale;
  popTime_ = 0;
  popSeconds_ = seconds;
  popEaseIn_ = easeIn;
}

void Xucxac::animateSum(float dt) {
  eng::TextMesh* t = scrittaPunti.get();
  // Zero popSeconds_ marks that no tween is running; it also guards the division below.
  if (!t || popSeconds_ <= 0) return;
  popTime_ = std::min(popTime_ + dt, popSeconds_);
  const float k = popTime_ / popSeconds_;
  const float s = popFrom_ + (popTo_ - popFrom_) * (popEaseIn_ ? easeInCirc(k) : easeOutCirc(k));
  t->transform().setLocalScale({s, s, s});
  if (popTime_ >= popSeconds_) popSeconds_ = 0;
}

}  // namespace calmora
