/*
 * Plays back scheduled input as if a device had sent it. The event and gesture calls all end in
 * push(), which stamps an event with an absolute frame and keeps queue_ sorted. poll() hands over
 * what is due, then advances frame_ and the simulated sensors, so time here counts in polls, not
 * seconds.
 */
#include "engine/input/scripted_input.h"

#include <algorithm>

namespace eng {

ScriptedInput::ScriptedInput() { queue_.reserve(64); }

// Negative delays count as 0. upper_bound inserts behind events of the same frame, so they arrive
// in call order; a down and an up pushed for one frame rely on that.
void ScriptedInput::push(int afterFrames, InputEvent e) {
  Scheduled s{frame_ + static_cast<uint64_t>(afterFrames < 0 ? 0 : afterFrames), e};
  auto at = std::upper_bound(queue_.begin(), queue_.end(), s.frame,
                             [](uint64_t f, const Scheduled& q) { return f < q.frame; });
  queue_.insert(at, s);
}

void ScriptedInput::touchDown(int finger, Vec2 px, int after) {
  push(after, InputEvent::touch(InputEventType::TouchDown, finger, px));
}
void ScriptedInput::touchMove(int finger, Vec2 px, int after) {
  push(after, InputEvent::touch(InputEventType::TouchMove, finger, px));
}
void ScriptedInput::touchUp(int finger, int after) {
  push(after, InputEvent::touch(InputEventType::TouchUp, finger, {}));
}
void ScriptedInput::cancel(int finger, int after) {
  push(after, InputEvent::touch(InputEventType::TouchCancel, finger, {}));
}
void ScriptedInput::mouseMove(Vec2 px, int after) { push(after, InputEvent::mouse(InputEventType::MouseMove, 0, px)); }
// The move goes first because InputSystem takes the pointer position from MouseMove and ignores
// the one in a button event.
void ScriptedInput::mouseDown(int button, Vec2 px, int after) {
  push(after, InputEvent::mouse(InputEventType::MouseMove, button, px));
  push(after, InputEvent::mouse(InputEventType::MouseDown, button, px));
}
void ScriptedInput::mouseUp(int button, Vec2 px, int after) {
  push(after, InputEvent::mouse(InputEventType::MouseMove, button, px));
  push(after, InputEvent::mouse(InputEventType::MouseUp, button, px));
}
void ScriptedInput::scroll(Vec2 delta, int after) {
  push(after, InputEvent::mouse(InputEventType::MouseWheel, 0, delta));
}
void ScriptedInput::keyDown(KeyCode k, int after) { push(after, InputEvent::keyEvent(InputEventType::KeyDown, k)); }
void ScriptedInput::keyUp(KeyCode k, int after) { push(after, InputEvent::keyEvent(InputEventType::KeyUp, k)); }
void ScriptedInput::key(KeyCode k) {
  keyDown(k, 0);
  keyUp(k, 1);
}

int ScriptedInput::tap(Vec2 px, int finger, int holdFrames) {
  touchDown(finger, px, 0);
  touchUp(finger, holdFrames);
  return holdFrames;
}

int ScriptedInput::hold(Vec2 px, int frames, int finger) {
  touchDown(finger, px, 0);
  touchUp(finger, frames);
  return frames;
}

// The down takes frame 0 and the moves frames 1 to `frames`. From x 0 to 100 in 4 frames, they
// land on 25, 50, 75 and 100.
int ScriptedInput::drag(Vec2 from, Vec2 to, int frames, int finger) {
  if (frames < 1) frames = 1;
  touchDown(finger, from, 0);
  for (int i = 1; i <= frames; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(frames);
    touchMove(finger, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, i);
  }
  return frames;
}

// The up comes one frame after the last move, so the touch is seen at `to` before it ends. With 4
// frames the up is at 5, which is returned.
int ScriptedInput::swipe(Vec2 from, Vec2 to, int frames, int finger) {
  int last = drag(from, to, frames, finger) + 1;
  touchUp(finger, last);
  return last;
}

void ScriptedInput::poll(double dt, std::vector<InputEvent>& events, SensorState& sensors) {
  std::size_t n = 0;
  while (n < queue_.size() && queue_[n].frame <= frame_) events.push_back(queue_[n++].event);
  if (n) queue_.erase(queue_.begin(), queue_.begin() + static_cast<long>(n));
  ++frame_;
  sensors.acceleration = sensors_.advance(dt);
  sensors.heading = sensors_.heading();
}

}  // namespace eng
