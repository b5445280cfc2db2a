#pragma once
// Small shared types of the UI toolkit.
#include "engine/core/math/vec2.h"

namespace eng::ui {

// Where content sits inside a box: rows top to bottom, columns left to right.
enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// 0 left / 0.5 centre / 1 right, and 0 top / 0.5 middle / 1 bottom.
inline float anchorFractionX(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
inline float anchorFractionY(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

enum class Axis { Horizontal = 0, Vertical = 1 };

// Overlay canvases draw in pixel space on this layer, seen only by the UI's own overlay camera
// (scene cameras are masked off it). It is not the render system's screen-overlay layer, whose
// camera draws device notices above every canvas.
inline constexpr int kOverlayLayer = 30;

}  // namespace eng::ui
