/*
 * Runs UI pointer dispatch once a frame: process() reads touches or the mouse, raycasts each
 * pointer, updates its hover chain, then routes it to press(), move() or release(). Receivers are
 * found by walking up from the hit object to a component whose mask has the event's bit. press()
 * stores the receivers it finds, and later moves and releases go to those rather than to whatever
 * is under the pointer by then. Per-pointer state lives in reusable slots, and pointers not
 * reported in a frame are released without a click and their slots freed.
 */
#include "engine/ui/event_system.h"

#include "engine/input/input_system.h"
#include "engine/render/components/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/physics_picker.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

#include <algorithm>

namespace eng::ui {

// Inactive objects and disabled components are passed over rather than ending the walk, so an
// ancestor can still answer. A null start gives null.
GameObject* findHandler(GameObject* start, unsigned bit) {
  for (GameObject* o = start; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
    if (!o->activeInHierarchy()) continue;
    for (const auto& up : o->components()) {
      Component* c = up.get();
      if (!c->enabled()) continue;
      if (auto* h = dynamic_cast<PointerHandler*>(c); h && (h->uiEventMask() & bit)) return o;
    }
  }
  return nullptr;
}

template <typename F>
void executeOn(GameObject* target, unsigned bit, F&& fn) {
  if (!target || !target->activeInHierarchy()) return;
  const auto& comps = target->components();
  // The loop holds no iterator across a handler call and reads size() again each pass, since a
  // handler may add components to the object.
  for (std::size_t i = 0; i < comps.size(); ++i) {
    Component* c = comps[i].get();
    if (!c->enabled()) continue;
    auto* h = dynamic_cast<PointerHandler*>(c);
    if (h && (h->uiEventMask() & bit)) World::safeCall(c, "UI pointer event", [&] { fn(*h); });
  }
}

bool PointerEventData::toLocal(const RectTransform& rt, Vec2& local) const {
  return hasCamera && UiSystem::screenToLocal(camera, rt, position, local);
}

EventSystem::EventSystem(Context& ctx) : ctx_(ctx), ui_(ctx.system<UiSystem>()) {
  // Requests the input system up front, because process() only looks it up with findSystem().
  ctx.system<InputSystem>();
  pointers_.reserve(16);
  scene_.setPicker(PhysicsPicker{});
  handler_ = ctx.addPhaseHandler(Phase::Pointer, [this] { process(); }, phase_order::kNormal);
}

// The phase callback captures `this`, so it must be removed before the object goes away.
EventSystem::~EventSystem() { ctx_.removePhaseHandler(handler_); }

EventSystem* EventSystem::current() {
  Context* c = Context::current();
  return c ? &c->system<EventSystem>() : nullptr;
}

// Density only ever raises the threshold: with the base of 10, 320 dpi gives 20 pixels, while 120
// dpi still gives 10.
float EventSystem::dragThreshold() const {
  return baseDragThreshold * std::max(1.0f, Screen::dpi() / 160.0f);
}

EventSystem::PointerState* EventSystem::findState(int id) {
  for (auto& p : pointers_)
    if (p.inUse && p.id == id) return &p;
  return nullptr;
}

const EventSystem::PointerState* EventSystem::findState(int id) const {
  for (const auto& p : pointers_)
    if (p.inUse && p.id == id) return &p;
  return nullptr;
}

// Finds the pointer's slot, or resets a free one, or appends. Appending can reallocate the vector,
// so a reference from an earlier call may not survive a call with a new id.
EventSystem::PointerState& EventSystem::state(int id) {
  if (PointerState* p = findState(id)) return *p;
  PointerState* slot = nullptr;
  for (auto& p : pointers_)
    if (!p.inUse) {
      slot = &p;
      break;
    }
  if (!slot) slot = &pointers_.emplace_back();
  *slot = PointerState{};
  slot->id = id;
  slot->inUse = true;
  slot->data.pointerId = id;
  // Inverts the mouse id rule: -3 gives -1 + 3 = 2, while finger ids give 0.
  slot->data.button = id < 0 ? -1 - id : 0;
  return *slot;
}

bool EventSystem::isPointerOverUI(int pointerId) const {
  // Mouse buttons share the mouse's position.
  const PointerState* p = findState(pointerId < 0 ? -1 : pointerId);
  return p && p->overUi;
}

GameObject* EventSystem::hovered(int pointerId) const {
  const PointerState* p = findState(pointerId < 0 ? -1 : pointerId);
  return p && p->hoverCount > 0 ? p->hover[0].get() : nullptr;
}

// A miss returns null but keeps the last camera, so a drag that leaves every graphic can still
// convert positions.
GameObject* EventSystem::raycast(PointerState& p) {
  UiSystem::Hit hit;
  p.overUi = ui_.raycast(p.data.position, hit);
  if (!p.overUi) return nullptr;
  // Presses and drags convert through the camera of the canvas they started on.
  if (!p.pressed) {
    p.data.camera = hit.group->math;
    p.data.hasCamera = true;
  }
  return &hit.graphic->gameObject();
}

// Copies the Refs into the raw pointers handlers see; call it again after changing a Ref and
// before raising the next event.
void EventSystem::syncData(PointerState& p) {
  p.data.pointerPress = p.press.get();
  p.data.rawPointerPress = p.rawPress.get();
  p.data.pointerDrag = p.drag.get();
  p.data.pointerEnter = p.hoverCount > 0 ? p.hover[0].get() : nullptr;
}

void EventSystem::clearHover(PointerState& p) {
  for (int i = 0; i < p.hoverCount; ++i) {
    GameObject* o = p.hover[static_cast<std::size_t>(i)].get();
    syncData(p);
    executeOn(o, kUiExit, [&](PointerHandler& h) { h.onUiPointerExit(p.data); });
  }
  p.hoverCount = 0;
}

void EventSystem::updateHover(PointerState& p, GameObject* target) {
  GameObject* current = p.hoverCount > 0 ? p.hover[0].get() : nullptr;
  // The second test covers a hovered object that now reads as null: current and target are both
  // null, yet the remaining ancestors still need their exits.
  if (current == target && (p.hoverCount > 0) == (target != nullptr)) return;
  // New chain from the target up to the root.
  std::array<GameObject*, kMaxDepth> chain{};
  // Going from button A to button B in one panel exits A and enters B; the panel is in both chains
  // and hears nothing. Ancestors beyond kMaxDepth get no hover events.
  int n = 0;
  for (GameObject* o = target; o && n < kMaxDepth;
       o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
    chain[static_cast<std::size_t>(n++)] = o;
  auto inChain = [&](GameObject* o) { return std::find(chain.begin(), chain.begin() + n, o) != chain.begin() + n; };
  // Exits for what is no longer under the pointer (innermost first), enters for what is new.
  for (int i = 0; i < p.hoverCount; ++i) {
    GameObject* o = p.hover[static_cast<std::size_t>(i)].get();
    if (o && !inChain(o)) executeOn(o, kUiExit, [&](PointerHandler& h) { h.onUiPointerExit(p.data); });
  }
  std::array<Ref<GameObject>, kMaxDepth> old = p.hover;
  int oldCount = p.hoverCount;
  for (int i = 0; i < n; ++i) p.hover[static_cast<std::size_t>(i)] = chain[static_cast<std::size_t>(i)];
  p.hoverCount = n;
  syncData(p);
  // Enters run outermost first, the reverse of exits.
  for (int i = n; i-- > 0;) {
    GameObject* o = chain[static_cast<std::size_t>(i)];
    bool was = false;
    for (int k = 0; k < oldCount && !was; ++k) was = old[static_cast<std::size_t>(k)].get() == o;
    if (!was) executeOn(o, kUiEnter, [&](PointerHandler& h) { h.onUiPointerEnter(p.data); });
  }
}

void EventSystem::press(PointerState& p, GameObject* target) {
  p.pressed = true;
  p.data.pressPosition = p.data.position;
  p.data.eligibleForClick = true;
  p.data.dragging = false;
  // Reset before the down and potential-drag events, so a handler can clear it there and have
  // move() start the drag on the first movement.
  p.data.useDragThreshold = true;
  p.data.delta = {};
  GameObject* down = findHandler(target, kUiDown);
  // A click-only object must still own the press, or release() would have nothing to match the
  // click against.
  if (!down) down = findHandler(target, kUiClick);
  p.press = down;
  p.rawPress = target;
  p.drag = findHandler(target, kUiDrag);
  syncData(p);
  if (down) executeOn(down, kUiDown, [&](PointerHandler& h) { h.onUiPointerDown(p.data); });
  if (GameObject* d = p.drag.get())
    executeOn(d, kUiInitDrag, [&](PointerHandler& h) { h.onUiInitializePotentialDrag(p.data); });
}

void EventSystem::move(PointerState& p) {
  GameObject* drag = p.drag.get();
  if (!p.pressed || !drag) return;
  bool moved = p.data.delta.sqrMagnitude() > 0;
  if (!p.data.dragging && moved) {
    float t = dragThreshold();
    // Compares squared lengths: with a threshold of 10, an offset of (6, 8) gives 100 >= 100 and
    // starts the drag.
    if (!p.data.useDragThreshold || (p.data.position - p.data.pressPosition).sqrMagnitude() >= t * t) {
      syncData(p);
      executeOn(drag, kUiBeginDrag, [&](PointerHandler& h) { h.onUiBeginDrag(p.data); });
      p.data.dragging = true;
      // A drag taken by something else (an enclosing scroll view) ends the press: no click.
      if (GameObject* pr = p.press.get(); pr && pr != drag) {
        executeOn(pr, kUiUp, [&](PointerHandler& h) { h.onUiPointerUp(p.data); });
        p.press = nullptr;
      }
      // When one object took both press and drag, the click survives, and releasing over that
      // object still clicks it.
      p.data.eligibleForClick = p.press.get() != nullptr;
    }
  }
  // Also runs in the frame the drag begins, so begin-drag is followed at once by a first drag
  // event.
  if (p.data.dragging && moved) {
    syncData(p);
    executeOn(drag, kUiDrag, [&](PointerHandler& h) { h.onUiDrag(p.data); });
  }
}

void EventSystem::release(PointerState& p, GameObject* target, bool allowClick) {
  if (!p.pressed) return;
  syncData(p);
  GameObject* pr = p.press.get();
  if (pr) executeOn(pr, kUiUp, [&](PointerHandler& h) { h.onUiPointerUp(p.data); });
  GameObject* clickTarget = findHandler(target, kUiClick);
  // The nearest click handler under the release must be the object that took the press; pressing A
  // and releasing over B gives A only an up.
  if (allowClick && pr && p.data.eligibleForClick && pr == clickTarget) {
    ++p.data.clickCount;
    executeOn(pr, kUiClick, [&](PointerHandler& h) { h.onUiPointerClick(p.data); });
  }
  if (GameObject* d = p.drag.get(); d && p.data.dragging)
    executeOn(d, kUiEndDrag, [&](PointerHandler& h) { h.onUiEndDrag(p.data); });
  p.pressed = false;
  p.data.dragging = false;
  p.data.eligibleForClick = false;
  p.press = p.rawPress = p.drag = nullptr;
  syncData(p);
}

void EventSystem::process() {
  InputSystem* in = ctx_.findSystem<InputSystem>();
  for (auto& p : pointers_) p.seen = false;
  if (in) {
    const int touches = in->touchCount();
    for (int i = 0; i < touches; ++i) {
      Touch t = in->getTouch(i);
      PointerState& p = state(t.fingerId);
      p.seen = true;
      // A new touch has no earlier position of its own, so its delta starts at zero.
      p.data.delta = t.phase == TouchPhase::Began ? Vec2{} : t.position - p.data.position;
      p.data.position = t.position;
      GameObject* target = raycast(p);
      updateHover(p, target);
      if (t.phase == TouchPhase::Began) press(p, target);
      else move(p);
      if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
        // A canceled touch still sends up and end-drag, but no click.
        release(p, target, t.phase == TouchPhase::Ended);
        clearHover(p);
      }
    }
    // The mouse reads as pointers -1, -2, -3 when no touch is down (button 0 mirrors touches).
    if (touches == 0 && in->mousePresent()) {
      state(-2);
      state(-3);  // made first: the references below must not move
      PointerState& m = state(-1);
      m.seen = true;
      Vec2 pos = in->mousePosition();
      m.data.delta = pos - m.data.position;
      m.data.position = pos;
      GameObject* target = raycast(m);
      updateHover(m, target);
      for (int b = 0; b < InputSystem::kMouseButtons; ++b) {
        PointerState& p = b == 0 ? m : state(-1 - b);
        p.seen = true;
        // Other buttons reuse the primary pointer's raycast and have no hover chain of their own,
        // which is why hovered() maps negative ids to -1.
        if (b != 0) {
          p.data.delta = pos - p.data.position;
          p.data.position = pos;
          p.overUi = m.overUi;
          p.data.camera = m.data.camera;
          p.data.hasCamera = m.data.hasCamera;
        }
        if (in->getMouseButtonDown(b)) press(p, target);
        else if (in->getMouseButton(b)) move(p);
        // Tested apart from the down check, so a button pressed and released within one frame
        // still yields a full click.
        if (in->getMouseButtonUp(b)) release(p, target, true);
      }
      Vec2 wheel = in->mouseScrollDelta();
      if (wheel.sqrMagnitude() > 0) {
        m.data.scrollDelta = wheel;
        if (GameObject* s = findHandler(target, kUiScroll))
          executeOn(s, kUiScroll, [&](PointerHandler& h) { h.onUiScroll(m.data); });
        // Cleared so that later events of this pointer do not carry an old wheel movement.
        m.data.scrollDelta = {};
      }
    }
  }
  // Pointers that went away (a lost touch, a mouse that stopped being present) end quietly.
  for (auto& p : pointers_) {
    // The mouse pointers also end here when a touch begins, since the mouse branch is skipped
    // while touches exist.
    if (!p.inUse || p.seen) continue;
    release(p, nullptr, false);
    clearHover(p);
    p.inUse = false;
  }
  // Runs after UI dispatch, so isPointerOverUI() already answers for this frame.
  scene_.process();
}

}  // namespace eng::ui
