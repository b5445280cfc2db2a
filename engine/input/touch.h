#pragma once
#include "engine/core/math/vec2.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;       // pixels, origin bottom-left, y up
  Vec2 deltaPosition;  // pixels moved since the previous frame
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

}  // namespace eng
