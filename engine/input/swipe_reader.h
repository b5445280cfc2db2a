#pragma once
// One-finger swipe reading shared by the flick toys: the first finger's press and release,
// measured in reference pixels (a 1080-wide portrait screen: pixels x 1080 / the screen's
// shorter side), so thresholds hold on any window size.
//
// Toys that ignore input for a while (a cool-down, a ball in flight) pass `open = false`. A
// press made then is never taken, so its release cannot pair with an older start; a release
// with no accepted press is ignored.
#include "engine/core/math/vec2.h"

#include <optional>
#include <span>

namespace eng {

enum class SwipeDirection { Up, Down, Left, Right };

struct Swipe {
  Vec2 start;        // reference pixels, origin bottom-left
  Vec2 end;
  Vec2 delta;        // end - start
  float length = 0;  // |delta|
  float duration = 0;  // seconds from press to release
  SwipeDirection direction = SwipeDirection::Up;  // the larger axis of delta
  bool upward() const { return delta.y > 0; }
};

// One finger down this frame, as whichever input path the caller reads gives it.
struct SwipeFinger {
  int id = 0;
  Vec2 position;  // pixels, origin bottom-left
  bool began = false;
  bool ended = false;
  bool canceled = false;  // ended without lifting (a pause, a reset): no swipe
};

class SwipeReader {
 public:
  // Reads this frame's fingers; call once per frame. Returns the swipe whose finger lifted
  // this frame. With `exactlyOneTouch`, a press is taken only while it is the only finger.
  std::optional<Swipe> read(std::span<const SwipeFinger> fingers, bool open, double nowSeconds);
  // The same over the engine's touches, timed in unscaled seconds.
  std::optional<Swipe> read(bool open = true);

  bool tracking() const { return finger_.has_value(); }
  void reset() { finger_.reset(); }
  bool exactlyOneTouch = true;

  // Pixels to reference pixels on the current screen.
  static float referenceScale();

 private:
  std::optional<int> finger_;  // finger of the accepted press
  Vec2 start_;
  double startTime_ = 0;
};

SwipeDirection swipeDirection(Vec2 delta);

}  // namespace eng
