/*
 * Keeps a list of registered steppers and calls animate() on each when the context reaches its
 * animate phase. The list stays sorted by animationOrder(). While a pass runs its size is frozen:
 * add() parks newcomers in pending_, remove() only blanks a slot, and step() settles both
 * afterwards.
 */
#include "engine/anim/animation_runtime.h"

#include <algorithm>

namespace eng {

AnimationRuntime::AnimationRuntime(Context& ctx) : ctx_(ctx) {
  steppers_.reserve(64);
  handler_ = ctx.addPhaseHandler(Phase::Animate, [this] { step(); });
}

AnimationRuntime::~AnimationRuntime() { ctx_.removePhaseHandler(handler_); }

AnimationRuntime* AnimationRuntime::current() {
  Context* c = Context::current();
  return c ? &c->system<AnimationRuntime>() : nullptr;
}

void AnimationRuntime::insert(AnimationStepper* s) {
  // upper_bound puts equal orders after those already present, so ties keep registration order.
  auto at = std::upper_bound(steppers_.begin(), steppers_.end(), s, [](AnimationStepper* a, AnimationStepper* b) {
    return a->animationOrder() < b->animationOrder();
  });
  steppers_.insert(at, s);
}

void AnimationRuntime::add(AnimationStepper* s) {
  // Added during the pass (an event enabling an animator): starts next frame.
  if (stepping_) pending_.push_back(s);
  else insert(s);
}

void AnimationRuntime::remove(AnimationStepper* s) {
  // A stepper added and removed within the same pass is still here, and must go before step()
  // inserts it.
  auto p = std::find(pending_.begin(), pending_.end(), s);
  if (p != pending_.end()) pending_.erase(p);
  auto it = std::find(steppers_.begin(), steppers_.end(), s);
  if (it == steppers_.end()) return;
  if (stepping_) *it = nullptr;  // compacted after the pass
  else steppers_.erase(it);
}

void AnimationRuntime::step() {
  const TimeState& t = ctx_.time();
  stepping_ = true;
  for (std::size_t i = 0; i < steppers_.size(); ++i)
    if (AnimationStepper* s = steppers_[i]) s->animate(t.deltaTime, t.unscaledDeltaTime);
  stepping_ = false;
  // Nulls must go before insert() runs, because its comparison dereferences the entries.
  steppers_.erase(std::remove(steppers_.begin(), steppers_.end(), nullptr), steppers_.end());
  for (AnimationStepper* s : pending_) insert(s);
  pending_.clear();
}

}  // namespace eng
