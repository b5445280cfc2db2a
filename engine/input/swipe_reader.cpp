/*
 * Follows one finger from press to lift and reports the gesture as a swipe. The engine overload
 * copies touches into plain records for the span overload, which either follows the stored finger
 * or looks for a new press, never both in one call. The stored id alone marks a press in progress.
 */
#include "engine/input/swipe_reader.h"

#include "engine/input/input.h"
#include "engine/render/components/screen.h"
#include "engine/time/time_state.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace eng {

namespace {
constexpr float kReferenceShortSide = 1080;
constexpr int kMaxFingers = 10;
}  // namespace

float SwipeReader::referenceScale() {
  int shortSide = std::min(Screen::width(), Screen::height());
  // A 540 x 960 screen gives 1080 / 540 = 2, so 100 pixels count as 200; a zero size must not
  // divide.
  return shortSide > 0 ? kReferenceShortSide / static_cast<float>(shortSide) : 1.0f;
}

SwipeDirection swipeDirection(Vec2 d) {
  // An exact diagonal falls through to the vertical test: (5, -5) is Down, and a zero delta is Up.
  if (std::fabs(d.x) > std::fabs(d.y)) return d.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
  return d.y >= 0 ? SwipeDirection::Up : SwipeDirection::Down;
}

std::optional<Swipe> SwipeReader::read(std::span<const SwipeFinger> fingers, bool open, double now) {
  if (finger_) {
    for (const SwipeFinger& f : fingers) {
      if (f.id != *finger_) continue;
      if (f.canceled) {
        finger_.reset();
        return std::nullopt;
      }
      if (!f.ended) return std::nullopt;
      // Cleared before the gate check, so a lift while closed still frees the reader for another
      // press.
      finger_.reset();
      if (!open) return std::nullopt;  // gated again before the lift: the swipe is dropped
      Swipe s;
      s.start = start_;
      s.end = f.position * referenceScale();
      s.delta = s.end - s.start;
      s.length = s.delta.length();
      s.duration = static_cast<float>(now - startTime_);
      s.direction = swipeDirection(s.delta);
      return s;
    }
    // The finger is gone without an end we saw (input reset): forget the press.
    finger_.reset();
    return std::nullopt;
  }
  // A finger listed in its Ended frame still counts here, so a press beginning that frame is
  // refused and, its Began past, not taken later.
  if (!open || fingers.empty() || (exactlyOneTouch && fingers.size() != 1)) return std::nullopt;
  for (const SwipeFinger& f : fingers) {
    if (!f.began || f.ended || f.canceled) continue;
    finger_ = f.id;
    start_ = f.position * referenceScale();
    startTime_ = now;
    break;
  }
  return std::nullopt;
}

std::optional<Swipe> SwipeReader::read(bool open) {
  std::array<SwipeFinger, kMaxFingers> fingers;
  const int n = std::min(Input::touchCount(), kMaxFingers);
  for (int i = 0; i < n; ++i) {
    Touch t = Input::getTouch(i);
    fingers[static_cast<std::size_t>(i)] = {t.fingerId, t.position, t.phase == TouchPhase::Began,
                                            t.phase == TouchPhase::Ended, t.phase == TouchPhase::Canceled};
  }
  return read(std::span<const SwipeFinger>(fingers.data(), static_cast<std::size_t>(n)), open, Time::unscaledTime());
}

}  // namespace eng
