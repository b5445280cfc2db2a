#include "engine/input/swipe_reader.h"

#include "engine/input/input.h"
#include "engine/render/components/screen.h"
#include "engine/time/time_state.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr float kReferenceShortSide = 1080;
}

float SwipeReader::referenceScale() {
  int shortSide = std::min(Screen::width(), Screen::height());
  return shortSide > 0 ? kReferenceShortSide / static_cast<float>(shortSide) : 1.0f;
}

SwipeDirection swipeDirection(Vec2 d) {
  if (std::fabs(d.x) > std::fabs(d.y)) return d.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
  return d.y >= 0 ? SwipeDirection::Up : SwipeDirection::Down;
}

std::optional<Swipe> SwipeReader::read(bool open) {
  const int n = Input::touchCount();
  if (finger_ >= 0) {
    for (int i = 0; i < n; ++i) {
      Touch t = Input::getTouch(i);
      if (t.fingerId != finger_) continue;
      if (t.phase == TouchPhase::Canceled) {
        finger_ = -1;
        return std::nullopt;
      }
      if (t.phase != TouchPhase::Ended) return std::nullopt;
      finger_ = -1;
      if (!open) return std::nullopt;  // gated again before the lift: the swipe is dropped
      Swipe s;
      s.start = start_;
      s.end = t.position * referenceScale();
      s.delta = s.end - s.start;
      s.length = s.delta.length();
      s.duration = static_cast<float>(Time::unscaledTime() - startTime_);
      s.direction = swipeDirection(s.delta);
      return s;
    }
    // The finger is gone without an Ended we saw (input reset): forget the press.
    finger_ = -1;
    return std::nullopt;
  }
  if (!open || n == 0 || (exactlyOneTouch && n != 1)) return std::nullopt;
  for (int i = 0; i < n; ++i) {
    Touch t = Input::getTouch(i);
    if (t.phase != TouchPhase::Began) continue;
    finger_ = t.fingerId;
    start_ = t.position * referenceScale();
    startTime_ = Time::unscaledTime();
    break;
  }
  return std::nullopt;
}

}  // namespace eng
