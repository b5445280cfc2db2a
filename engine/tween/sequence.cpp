/*
 * Builds a sequence's timeline by turning each call into a start time and handing the child to
 * TweenManager::addToSequence(). Two values on the sequence's tween steer this: length, where
 * append() places, and lastStart, where join() places. Calls on a dead sequence do nothing and
 * still return it, so chains keep working.
 */
#include "engine/tween/sequence.h"

#include "engine/tween/tween_manager.h"

namespace eng {

using detail::Tween;

Sequence makeSequence(TweenManager& manager, uint32_t slot) { return Sequence(manager, slot); }

Sequence& Sequence::place(TweenHandle tween, float at) {
  Tween* s = live();
  if (!s || tween.serial_ != serial_) return *this;
  TweenManager* m = manager();
  if (!m->find(tween.slot_, tween.generation_)) return *this;
  // A refused child is logged there and leaves the timeline unchanged. Negative times become 0.
  m->addToSequence(slot_, tween.slot_, at);
  return *this;
}

Sequence& Sequence::append(TweenHandle tween) {
  Tween* s = live();
  return place(tween, s ? s->length : 0);
}

Sequence& Sequence::join(TweenHandle tween) {
  Tween* s = live();
  // After appending 1 s and 2 s tweens, length is 3 and lastStart is 1, so a joined tween starts
  // at 1.
  return place(tween, s ? s->lastStart : 0);
}

Sequence& Sequence::insert(float seconds, TweenHandle tween) { return place(tween, seconds); }

Sequence& Sequence::appendInterval(float seconds) {
  // Leaves lastStart alone, so a join after an interval still lines up with the item before it.
  if (Tween* s = live()) s->length += seconds < 0 ? 0 : seconds;
  return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> fn) {
  Tween* s = live();
  return s ? insertCallback(s->length, std::move(fn)) : *this;
}

Sequence& Sequence::insertCallback(float seconds, std::function<void()> fn) {
  TweenManager* m = manager();
  if (!m || !live()) return *this;
  uint32_t slot = m->create(detail::TweenKind::Call);
  m->at(slot).onComplete = std::move(fn);
  // A callback does not count as the item a later join starts with.
  float lastStart = live()->lastStart;
  place(makeTweenHandle(*m, slot), seconds);
  // addToSequence() moved lastStart to the callback's time, so the saved value is put back.
  if (Tween* s = live()) s->lastStart = lastStart;
  return *this;
}

float Sequence::length() const {
  Tween* s = live();
  return s ? s->length : 0.0f;
}

}  // namespace eng
