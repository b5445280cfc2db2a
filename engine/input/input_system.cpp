/*
 * Builds the frame's input snapshot from raw backend events. The constructor registers update() at
 * Phase::Input. There it ages last frame's state, replays the events held back then, polls the
 * backend and settles the values the getters read. Events that would give a finger, button or key
 * a second transition in one frame go through defer() into nextCarried_, which becomes carried_
 * for the next update. records_ and rawMouse_ are working state; visible_, held_, down_ and up_
 * are the copies the game sees.
 */
#include "engine/input/input_system.h"

#include <algorithm>

namespace eng {
namespace {
// Measured from the end of one touch to the start of the next: after a touch ended at 10.0 s, one
// at 10.4 s and 30 pixels away is tap 2, while one at 10.6 s is tap 1 again.
constexpr double kMultiTapSeconds = 0.5;
constexpr float kMultiTapPixels = 60;

bool isTouchEvent(InputEventType t) {
  return t == InputEventType::TouchDown || t == InputEventType::TouchMove || t == InputEventType::TouchUp ||
         t == InputEventType::TouchCancel;
}
bool ended(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }
}  // namespace

InputSystem::InputSystem(Context& ctx) : ctx_(ctx) {
  // Capacity up front: a steady frame must not allocate.
  incoming_.reserve(256);
  carried_.reserve(256);
  nextCarried_.reserve(256);
  deferredIds_.reserve(16);
  records_.reserve(16);
  visible_.reserve(16);
  handler_ = ctx_.addPhaseHandler(Phase::Input, [this] { update(ctx_.time().unscaledDeltaTime); });
}

InputSystem::~InputSystem() { ctx_.removePhaseHandler(handler_); }

Touch InputSystem::getTouch(int i) const {
  if (i < 0 || i >= touchCount()) return {};
  return visible_[static_cast<std::size_t>(i)];
}

InputSystem::Record* InputSystem::find(int id) {
  for (auto& r : records_)
    if (r.id == id) return &r;
  return nullptr;
}

// Once a touch has ended, or its release is noted in endNext, further events for that finger must
// wait.
bool InputSystem::finalThisFrame(const Record& r) const { return ended(r.phase) || r.endNext; }

bool InputSystem::deferredThisFrame(int id) const {
  return std::find(deferredIds_.begin(), deferredIds_.end(), id) != deferredIds_.end();
}

// Noting the finger id makes apply() hold back its later events too, which keeps them in arrival
// order.
void InputSystem::defer(const InputEvent& e) {
  nextCarried_.push_back(e);
  if (isTouchEvent(e.type) && !deferredThisFrame(e.id)) deferredIds_.push_back(e.id);
}

// A press after a release in the same frame waits, and once one event for i is deferred the rest
// queue behind it. Down, up, down within one frame therefore reads as down, up, down over three
// frames. A press while already held changes nothing.
template <std::size_t N>
void InputSystem::press(Buttons<N>& b, std::size_t i, const InputEvent& e) {
  if (b.deferred[i] || (!b.held[i] && b.up[i])) {
    b.deferred[i] = true;
    defer(e);
  } else if (!b.held[i]) {
    b.held[i] = true;
    b.down[i] = true;
  }
}

// A release in the frame of its press waits for the next one; a release with no press is ignored.
template <std::size_t N>
void InputSystem::release(Buttons<N>& b, std::size_t i, const InputEvent& e) {
  if (b.deferred[i] || (b.held[i] && b.down[i])) {
    b.deferred[i] = true;
    defer(e);
  } else if (b.held[i]) {
    b.held[i] = false;
    b.up[i] = true;
  }
}

void InputSystem::beginTouch(const InputEvent& e) {
  Record r{};
  r.id = e.id;
  r.position = r.previous = e.position;
  r.phase = TouchPhase::Began;
  // The flag is set only here and lasts as long as the record, so a suppressed finger stays hidden
  // even after the first one lifts.
  bool another = std::any_of(records_.begin(), records_.end(), [](const Record& o) { return !o.suppressed; });
  r.suppressed = !multiTouch_ && another;
  bool quick = now_ - lastTapTime_ <= kMultiTapSeconds && (e.position - lastTapPos_).length() <= kMultiTapPixels;
  r.tapCount = quick ? lastTapCount_ + 1 : 1;
  records_.push_back(r);
}

void InputSystem::apply(const InputEvent& e) {
  if (isTouchEvent(e.type)) {
    if (deferredThisFrame(e.id)) return defer(e);
    Record* r = find(e.id);
    switch (e.type) {
      case InputEventType::TouchDown:
        if (!r) beginTouch(e);
        else if (finalThisFrame(*r)) defer(e);  // the same finger id again: a new touch next frame
        else r->position = e.position;
        break;
      case InputEventType::TouchMove:
        if (r && finalThisFrame(*r)) defer(e);
        else if (r) r->position = e.position;
        break;
      default: {  // up or cancel
        if (!r) break;
        bool cancel = e.type == InputEventType::TouchCancel;
        if (finalThisFrame(*r)) defer(e);
        else if (r->phase == TouchPhase::Began) {
          // The game must see Began for a frame, so update() applies the end at the start of the
          // next.
          r->endNext = true;
          r->cancelNext = cancel;
        } else {
          r->phase = cancel ? TouchPhase::Canceled : TouchPhase::Ended;
        }
        break;
      }
    }
    return;
  }
  switch (e.type) {
    case InputEventType::MouseMove: rawPointer_ = e.position; break;
    case InputEventType::MouseWheel: scroll_ += e.position; break;
    case InputEventType::MouseDown:
      if (valid(e.id)) press(rawMouse_, static_cast<std::size_t>(e.id), e);
      break;
    case InputEventType::MouseUp:
      if (valid(e.id)) release(rawMouse_, static_cast<std::size_t>(e.id), e);
      break;
    case InputEventType::KeyDown:
      if (e.key != KeyCode::None) press(keys_, index(e.key), e);
      break;
    case InputEventType::KeyUp:
      if (e.key != KeyCode::None) release(keys_, index(e.key), e);
      break;
    default: break;
  }
}

void InputSystem::updatePrimary() {
  // Only a touch in its Began frame can become primary, so a finger already down does not take
  // over when the primary lifts.
  if (primary_ < 0) {
    for (const auto& r : records_)
      if (!r.suppressed && r.phase == TouchPhase::Began) {
        primary_ = r.id;
        break;
      }
  }
  primaryHeld_ = primaryDown_ = primaryUp_ = false;
  if (primary_ < 0) return;
  const Record* r = find(primary_);
  if (!r) return;
  rawPointer_ = r->position;
  primaryDown_ = r->phase == TouchPhase::Began;
  primaryUp_ = ended(r->phase);
  primaryHeld_ = !primaryUp_;
}

void InputSystem::update(double dt) {
  now_ += dt;
  // Touches reported as ended last frame are gone now.
  records_.erase(std::remove_if(records_.begin(), records_.end(), [](const Record& r) { return ended(r.phase); }),
                 records_.end());
  if (primary_ >= 0 && !find(primary_)) primary_ = -1;
  for (auto& r : records_) {
    r.previous = r.position;
    if (r.endNext) {
      r.phase = r.cancelNext ? TouchPhase::Canceled : TouchPhase::Ended;
      r.endNext = false;
    } else {
      r.phase = TouchPhase::Stationary;  // settled after the events below
    }
  }
  rawMouse_.down.reset();
  rawMouse_.up.reset();
  rawMouse_.deferred.reset();
  keys_.down.reset();
  keys_.up.reset();
  keys_.deferred.reset();
  scroll_ = {};
  deferredIds_.clear();

  nextCarried_.clear();
  // Carried events are older, so they go before the fresh ones. apply() may defer them again,
  // which is why it writes to nextCarried_ and not to the list being walked.
  for (const auto& e : carried_) apply(e);
  incoming_.clear();
  if (backend_) backend_->poll(dt, incoming_, sensors_);
  for (const auto& e : incoming_) apply(e);
  std::swap(carried_, nextCarried_);

  for (auto& r : records_) {
    if (r.phase == TouchPhase::Stationary)
      r.phase = (r.position.x == r.previous.x && r.position.y == r.previous.y) ? TouchPhase::Stationary
                                                                              : TouchPhase::Moved;
    if (r.phase == TouchPhase::Ended && !r.suppressed) {
      lastTapTime_ = now_;
      lastTapPos_ = r.position;
      lastTapCount_ = r.tapCount;
    }
  }
  updatePrimary();

  visible_.clear();
  for (const auto& r : records_) {
    if (r.suppressed) continue;
    // Multi-touch can be switched off with several fingers down; only the oldest is listed then.
    if (!multiTouch_ && !visible_.empty()) break;
    Vec2 delta = r.phase == TouchPhase::Began ? Vec2{} : r.position - r.previous;
    visible_.push_back({r.id, r.position, delta, r.phase, r.tapCount});
  }

  for (int b = 0; b < kMouseButtons; ++b) {
    auto i = static_cast<std::size_t>(b);
    held_[i] = rawMouse_.held[i];
    down_[i] = rawMouse_.down[i];
    up_[i] = rawMouse_.up[i];
  }
  // Touch is merged into the output copies, so rawMouse_ keeps only what the mouse reported.
  held_[0] = held_[0] || primaryHeld_;
  down_[0] = down_[0] || primaryDown_;
  up_[0] = up_[0] || primaryUp_;
  pointer_ = rawPointer_;
}

}  // namespace eng
