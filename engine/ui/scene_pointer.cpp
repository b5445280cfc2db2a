/*
 * Turns the main pointer's state into enter, exit, down and up hooks on the scene objects the
 * picker finds. Hover changes are sent before presses, so a touch enters an object before pressing
 * it. The hovered and pressed objects are remembered between calls.
 */
#include "engine/ui/scene_pointer.h"

#include "engine/input/input_system.h"
#include "engine/render/components/camera.h"
#include "engine/scene/world.h"

namespace eng::ui {

void ScenePointer::send(GameObject* o, void (*hook)(Component&)) {
  if (!o || !o->activeInHierarchy()) return;
  const auto& comps = o->components();
  // Indexing with a fresh size check avoids iterators that a hook adding components could
  // invalidate.
  for (std::size_t i = 0; i < comps.size(); ++i) {
    Component* c = comps[i].get();
    if (c->enabled()) World::safeCall(c, "pointer hook", [&] { hook(*c); });
  }
}

void ScenePointer::process() {
  Context* ctx = Context::current();
  InputSystem* in = ctx ? ctx->findSystem<InputSystem>() : nullptr;
  if (!picker_ || !in) return;
  const bool touch = in->touchCount() > 0;
  const Vec2 pos = in->mousePosition();
  const bool down = in->getMouseButtonDown(0), up = in->getMouseButtonUp(0);
  // A touch hovers only while it is down; a mouse hovers wherever it is.
  const bool mouseHover = in->mousePresent() && !touch && !touchHeld_;
  const bool hovering = touch || mouseHover;
  GameObject* hit = nullptr;
  if (Camera* cam = Camera::main(); cam && (hovering || in->getMouseButton(0) || up))
    hit = picker_(cam->screenPointToRay(pos), pos);

  GameObject* target = hovering ? hit : nullptr;
  if (target != hover_.get()) {
    send(hover_.get(), [](Component& c) { c.onPointerExit(); });
    hover_ = target;
    send(target, [](Component& c) { c.onPointerEnter(); });
  }
  if (down) {
    press_ = hit;
    // Remembered because the touch count may already be zero when the release arrives.
    touchHeld_ = touch;
    send(hit, [](Component& c) { c.onPointerDown(); });
  }
  if (up) {
    // The release goes to the object that was pressed, even if the pointer has since left it.
    send(press_.get(), [](Component& c) { c.onPointerUp(); });
    press_ = nullptr;
    // A lifted finger no longer hovers, so the exit follows at once.
    if (touchHeld_ || touch) {
      send(hover_.get(), [](Component& c) { c.onPointerExit(); });
      hover_ = nullptr;
    }
    touchHeld_ = false;
  }
}

}  // namespace eng::ui
