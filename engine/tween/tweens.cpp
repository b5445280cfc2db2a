/*
 * Forwards control calls to the tween manager of whichever context is current, looking it up again
 * on each call and holding no state here. The control calls use a lookup that may find nothing and
 * then do nothing, so stopping or counting tweens doesn't create a manager.
 */
#include "engine/tween/tweens.h"

#include "engine/loop/context.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_manager.h"

#include <stdexcept>

namespace eng {

using Kind = detail::TweenTarget::Kind;

namespace {
TweenManager* existing() {
  Context* c = Context::current();
  return c ? c->findSystem<TweenManager>() : nullptr;
}
}  // namespace

// Takes the creating path, unlike existing(), and throws std::logic_error when no context is
// current.
TweenManager& Tweens::manager() {
  Context* c = Context::current();
  if (!c) throw std::logic_error("tweens need a running context");
  return c->system<TweenManager>();
}

void Tweens::kill(const GameObject& target) {
  if (auto* m = existing()) m->killTarget(Kind::Object, target.slot());
}
// A transform has no key of its own: it uses its object's slot under Kind::Object, so tweens set
// on either one are reached through both. Components use Kind::Component, so killing an object
// here doesn't name its components.
void Tweens::kill(const Transform& target) { kill(target.gameObject()); }
void Tweens::kill(const Component& target) {
  if (auto* m = existing()) m->killTarget(Kind::Component, target.slot());
}

void Tweens::pause(const GameObject& target) {
  if (auto* m = existing()) m->setTargetPaused(Kind::Object, target.slot(), true);
}
void Tweens::pause(const Transform& target) { pause(target.gameObject()); }
void Tweens::pause(const Component& target) {
  if (auto* m = existing()) m->setTargetPaused(Kind::Component, target.slot(), true);
}

void Tweens::play(const GameObject& target) {
  if (auto* m = existing()) m->setTargetPaused(Kind::Object, target.slot(), false);
}
void Tweens::play(const Transform& target) { play(target.gameObject()); }
void Tweens::play(const Component& target) {
  if (auto* m = existing()) m->setTargetPaused(Kind::Component, target.slot(), false);
}

void Tweens::pauseAll() {
  if (auto* m = existing()) m->pauseAll();
}
void Tweens::playAll() {
  if (auto* m = existing()) m->playAll();
}
void Tweens::killAll(bool complete) {
  if (auto* m = existing()) m->killAll(complete);
}
int Tweens::activeCount() {
  auto* m = existing();
  return m ? m->activeCount() : 0;
}

}  // namespace eng
