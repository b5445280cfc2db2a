/*
 * Resolves a slot, a generation and a manager serial to a pooled tween on each call, so a stale
 * copy finds nothing instead of touching whatever tween now uses the slot. Changes go through
 * live(), which needs the current context's manager to carry the same serial and the tween to be
 * Active; elapsedPercentage accepts a finished tween as well. Options only write fields on the
 * tween, and the manager acts on them in its later steps.
 */
#include "engine/tween/tween_handle.h"

#include "engine/loop/context.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_manager.h"

namespace eng {

using detail::Tween;
using detail::TweenState;
using detail::TweenTarget;

TweenHandle::TweenHandle(TweenManager& manager, uint32_t slot)
    : slot_(slot), generation_(manager.at(slot).generation), serial_(manager.serial()) {}

TweenHandle makeTweenHandle(TweenManager& manager, uint32_t slot) { return TweenHandle(manager, slot); }

TweenManager* TweenHandle::manager() const {
  // Managers take their serials from a counter that starts at 1, so 0 marks a default-constructed
  // handle.
  if (serial_ == 0) return nullptr;
  Context* c = Context::current();
  TweenManager* m = c ? c->findSystem<TweenManager>() : nullptr;
  return (m && m->serial() == serial_) ? m : nullptr;
}

Tween* TweenHandle::live() const {
  TweenManager* m = manager();
  Tween* t = m ? m->find(slot_, generation_) : nullptr;
  // find still returns complete or killed tweens until compact recycles their slots, hence the
  // state test.
  if (!t || t->state != TweenState::Active) return nullptr;
  return t;
}

bool TweenHandle::isActive() const {
  Tween* t = live();
  // A destroyed target counts at once, before the manager's next pass gets to kill the tween.
  return t && tweenTargetsAlive(*t);
}

bool TweenHandle::isPlaying() const {
  Tween* t = live();
  return t && !t->paused && tweenTargetsAlive(*t);
}

void TweenHandle::kill() {
  if (Tween* t = live()) manager()->kill(*t);
}

void TweenHandle::pause() {
  if (Tween* t = live()) t->paused = true;
}

void TweenHandle::play() {
  if (Tween* t = live()) t->paused = false;
}

void TweenHandle::complete() {
  if (Tween* t = live()) manager()->complete(*t);
}

float TweenHandle::elapsedPercentage() const {
  TweenManager* m = manager();
  // Bypasses live() so that a completed tween reports 1 until its slot is released; after that the
  // result is 0.
  Tween* t = m ? m->find(slot_, generation_) : nullptr;
  return t ? m->elapsedPercentage(*t) : 0.0f;
}

TweenHandle& TweenHandle::delay(float seconds) {
  // Position includes the delay, so raising it on a running tween pulls progress back: at position
  // 1.5, a delay of 0.5 leaves a run of 1.0 and a delay of 1 leaves 0.5.
  if (Tween* t = live()) t->delay = seconds < 0 ? 0 : seconds;
  return *this;
}

TweenHandle& TweenHandle::ease(Ease e) {
  if (Tween* t = live()) {
    t->ease = e;
    // Whichever of ease and curve is called last wins.
    t->useCurve = false;
  }
  return *this;
}

TweenHandle& TweenHandle::curve(const AnimationCurve& c) {
  if (Tween* t = live()) {
    t->curve = c;
    t->useCurve = true;
  }
  return *this;
}

TweenHandle& TweenHandle::loops(int count, LoopMode mode) {
  if (Tween* t = live()) {
    // Negative counts all become -1, endless. 0 is stored as it is, but loopCount turns it into
    // one loop.
    t->loops = count < 0 ? -1 : count;
    t->loopMode = mode;
  }
  return *this;
}

TweenHandle& TweenHandle::unscaled(bool value) {
  if (Tween* t = live()) t->unscaled = value;
  return *this;
}

TweenHandle& TweenHandle::relative(bool value) {
  // captureStart reads relative and from when the tween starts, so both must be set before then.
  if (Tween* t = live()) t->relative = value;
  return *this;
}

TweenHandle& TweenHandle::from(bool value) {
  if (Tween* t = live()) t->from = value;
  return *this;
}

TweenHandle& TweenHandle::onStart(std::function<void()> fn) {
  if (Tween* t = live()) t->onStart = std::move(fn);
  return *this;
}

TweenHandle& TweenHandle::onUpdate(std::function<void()> fn) {
  if (Tween* t = live()) t->onUpdate = std::move(fn);
  return *this;
}

TweenHandle& TweenHandle::onComplete(std::function<void()> fn) {
  if (Tween* t = live()) t->onComplete = std::move(fn);
  return *this;
}

TweenHandle& TweenHandle::setTarget(const GameObject& object) {
  // Only the target changes. A transform tween keeps its subject, still dies with that object and
  // still matches it in killTarget.
  if (Tween* t = live()) t->target = {TweenTarget::Kind::Object, object.slot()};
  return *this;
}

TweenHandle& TweenHandle::setTarget(const Transform& transform) { return setTarget(transform.gameObject()); }

TweenHandle& TweenHandle::setTarget(const Component& component) {
  if (Tween* t = live()) t->target = {TweenTarget::Kind::Component, component.slot()};
  return *this;
}

TweenHandle& TweenHandle::setDeadTarget() {
  // A target that was already gone: the tween dies at its first step.
  if (Tween* t = live()) t->target = {TweenTarget::Kind::Object, SlotId{~0u, ~0u}};
  return *this;
}

}  // namespace eng
