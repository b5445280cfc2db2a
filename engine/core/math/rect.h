/*
 * Stores a corner and a signed size, and derives the edges on demand. A negative width or height
 * is allowed: xMin to yMax swap the ends, so the tests built on them still see an ordered
 * rectangle.
 */
#pragma once
// Axis-aligned 2D rectangle from (x, y) with a size. y grows upward, as in screen pixels.
#include "engine/core/math/vec2.h"

namespace eng {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static constexpr Rect minMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }
  static constexpr Rect fromPositionSize(Vec2 pos, Vec2 size) { return {pos.x, pos.y, size.x, size.y}; }

  // With x = 5 and width = -2, the edges come out as xMin 3 and xMax 5.
  constexpr float xMin() const { return width >= 0 ? x : x + width; }
  constexpr float xMax() const { return width >= 0 ? x + width : x; }
  constexpr float yMin() const { return height >= 0 ? y : y + height; }
  constexpr float yMax() const { return height >= 0 ? y + height : y; }
  constexpr Vec2 min() const { return {xMin(), yMin()}; }
  constexpr Vec2 max() const { return {xMax(), yMax()}; }
  constexpr Vec2 position() const { return {x, y}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

  // Min edges included, max edges excluded.
  constexpr bool contains(Vec2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
  // Strict overlap: touching edges do not overlap.
  constexpr bool overlaps(const Rect& o) const {
    // A zero-width rectangle strictly inside another still overlaps it, although it contains no
    // point.
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }
  // (0,0) -> min corner, (1,1) -> max corner.
  constexpr Vec2 normalizedToPoint(Vec2 n) const { return {x + width * n.x, y + height * n.y}; }
  constexpr Vec2 pointToNormalized(Vec2 p) const {
    auto f = [](float lo, float len, float v) {
      // Dividing by the signed length makes this run from the stored corner, whatever the sign. A
      // zero length gives 0 instead of a division by zero.
      float t = len != 0 ? (v - lo) / len : 0.0f;
      return t < 0 ? 0.0f : (t > 1 ? 1.0f : t);
    };
    return {f(x, width, p.x), f(y, height, p.y)};
  }
};

// Compares the stored fields exactly, so the same area written with a negative size is unequal.
constexpr bool operator==(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

}  // namespace eng
