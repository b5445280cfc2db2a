/*
 * Forwards each static input query to the InputSystem of the current context, keeping no state of
 * its own. When there is no context or no such system, queries return fixed idle values and
 * setters do nothing.
 */
#include "engine/input/input.h"

#include "engine/input/input_system.h"

namespace eng {
namespace {
// Looked up on every call rather than cached, so queries follow a change of current context.
// Callers must handle null.
InputSystem* sys() {
  Context* c = Context::current();
  return c ? c->findSystem<InputSystem>() : nullptr;
}
}  // namespace

int Input::touchCount() { auto* s = sys(); return s ? s->touchCount() : 0; }
Touch Input::getTouch(int i) { auto* s = sys(); return s ? s->getTouch(i) : Touch{}; }
// Falls back to true, unlike the other boolean queries, which fall back to false.
bool Input::multiTouchEnabled() { auto* s = sys(); return s ? s->multiTouchEnabled() : true; }
// Without a system the setting is dropped, not remembered for one created later.
void Input::setMultiTouchEnabled(bool on) { if (auto* s = sys()) s->setMultiTouchEnabled(on); }
bool Input::touchSupported() { auto* s = sys(); return s && s->touchSupported(); }
bool Input::mousePresent() { auto* s = sys(); return s && s->mousePresent(); }
bool Input::getMouseButton(int b) { auto* s = sys(); return s && s->getMouseButton(b); }
bool Input::getMouseButtonDown(int b) { auto* s = sys(); return s && s->getMouseButtonDown(b); }
bool Input::getMouseButtonUp(int b) { auto* s = sys(); return s && s->getMouseButtonUp(b); }
Vec2 Input::mousePosition() { auto* s = sys(); return s ? s->mousePosition() : Vec2{}; }
Vec2 Input::mouseScrollDelta() { auto* s = sys(); return s ? s->mouseScrollDelta() : Vec2{}; }
bool Input::getKey(KeyCode k) { auto* s = sys(); return s && s->getKey(k); }
bool Input::getKeyDown(KeyCode k) { auto* s = sys(); return s && s->getKeyDown(k); }
bool Input::getKeyUp(KeyCode k) { auto* s = sys(); return s && s->getKeyUp(k); }
bool Input::anyKey() { auto* s = sys(); return s && s->anyKey(); }
bool Input::anyKeyDown() { auto* s = sys(); return s && s->anyKeyDown(); }
// The fallback is gravity on an upright device at rest, not a zero vector.
Vec3 Input::acceleration() { auto* s = sys(); return s ? s->acceleration() : Vec3{0, -1, 0}; }
void Input::setCompassEnabled(bool on) { if (auto* s = sys()) s->setCompassEnabled(on); }
bool Input::compassEnabled() { auto* s = sys(); return s && s->compassEnabled(); }
float Input::compassHeading() { auto* s = sys(); return s ? s->compassHeading() : 0.0f; }

}  // namespace eng
