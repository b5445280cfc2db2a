/*
 * Decides at the end of a frame whether the game is at rest. The handler registered in the
 * constructor runs observe(), which stamps the frame's real time into a ring, asks activity() what
 * is moving and updates the resting flag. Both rate functions read the same ring and rely on the
 * stamp of frame k sitting in slot k % 256.
 */
#include "engine/runtime/idle_pacer.h"

#include "engine/input/input.h"
#include "engine/loop/phase.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics3d/physics3d_world.h"
#include "engine/sched/scheduler.h"
#include "engine/time/time_state.h"
#include "engine/tween/tweens.h"

#include <string_view>

namespace eng {

IdlePacer::IdlePacer(Context& ctx) : ctx_(ctx) {
  handler_ = ctx_.addPhaseHandler(Phase::EndOfFrame, [this] { observe(); });
}

IdlePacer::~IdlePacer() { ctx_.removePhaseHandler(handler_); }

IdlePacer* IdlePacer::current() {
  Context* c = Context::current();
  return c ? &c->system<IdlePacer>() : nullptr;
}

void IdlePacer::setEnabled(bool on) {
  enabled_ = on;
  if (!on) idle_ = false;
}

// The first match wins, and input is tested first because observe() restarts the wait only for
// "input": with tweens tested earlier, a touch during a tween would go unnoticed.
const char* IdlePacer::activity() {
  const Vec2 mouse = Input::mousePosition();
  const bool moved = mouse.x != lastMouse_.x || mouse.y != lastMouse_.y;
  lastMouse_ = mouse;
  const Vec2 scroll = Input::mouseScrollDelta();
  if (moved || Input::touchCount() > 0 || Input::anyKey() || scroll.x != 0 || scroll.y != 0 ||
      Input::getMouseButton(0) || Input::getMouseButton(1) || Input::getMouseButton(2))
    return "input";
  if (Tweens::activeCount() > 0) return "tween";
  if (auto* s = ctx_.findSystem<Scheduler>(); s && s->runningCount() > 0) return "routine";
  if (auto* w = ctx_.findSystem<Physics2DWorld>(); w && w->movingBodyCount() > 0) return "body";
  if (auto* w = ctx_.findSystem<Physics3DWorld>(); w && w->movingBodyCount() > 0) return "body";
  return nullptr;
}

void IdlePacer::observe() {
  const double now = ctx_.time().realtimeSinceStartup;
  stamps_[static_cast<std::size_t>(frames_) % stamps_.size()] = now;
  ++frames_;
  // idle_ still holds the previous frame's verdict here, the one this frame was paced by.
  if (idle_ && enabled_) ++idleFrames_;
  const char* what = activity();
  busy_ = what ? what : "";
  // Only a touch restarts the wait; a tween or a body holds the rate up only while it moves.
  if (busy_ == std::string_view("input")) lastInput_ = now;
  const bool was = idle_;
  // With idleAfter 10, a last touch at 5 s and a tween ending at 20 s, rest starts at once, since
  // 15 s have passed.
  idle_ = !what && now - lastInput_ >= idleAfter;
  if (enabled_ && !was && idle_) beforeRest_ = recentFps();
  if (enabled_ && was && !idle_) {
    wokeAt_ = now;
    wokeFrame_ = frames_;
  }
}

double IdlePacer::fpsSinceWake() const {
  if (wokeAt_ < 0 || frames_ == 0) return 0;
  const double last = stamps_[static_cast<std::size_t>(frames_ - 1) % stamps_.size()];
  return last > wokeAt_ ? static_cast<double>(frames_ - wokeFrame_) / (last - wokeAt_) : 0;
}

// Counts back from the newest stamp until one is a full second old: stamps 9.0, 9.5 and 10.0 give
// 2. The ring caps the result at 256.
int IdlePacer::recentFps() const {
  if (frames_ == 0) return 0;
  const double now = stamps_[static_cast<std::size_t>(frames_ - 1) % stamps_.size()];
  int n = 0;
  for (int64_t i = frames_ - 1; i >= 0 && frames_ - i <= static_cast<int64_t>(stamps_.size()); --i, ++n)
    if (now - stamps_[static_cast<std::size_t>(i) % stamps_.size()] >= 1.0) break;
  return n;
}

}  // namespace eng
