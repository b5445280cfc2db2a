#pragma once
// Coverage (0..1 per pixel) over a box of device pixels: what a shape covers before it is
// coloured. Shapes are combined, blurred and shifted as masks, then composited once.
#include <algorithm>
#include <span>
#include <vector>

#include "engine/render/paint/path.h"

namespace eng::paint {

// Pixel box [x0, x1) x [y0, y1).
struct IntBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int width() const { return std::max(0, x1 - x0); }
  int height() const { return std::max(0, y1 - y0); }
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  IntBox intersect(IntBox o) const { return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)}; }
  IntBox unite(IntBox o) const;
  IntBox grown(int by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
};

class Mask {
 public:
  Mask() = default;
  explicit Mask(IntBox box);  // zero coverage

  const IntBox& box() const { return box_; }
  bool empty() const { return box_.empty(); }
  // Zero outside the box.
  float at(int x, int y) const {
    if (x < box_.x0 || y < box_.y0 || x >= box_.x1 || y >= box_.y1) return 0.0f;
    return values_[static_cast<std::size_t>((y - box_.y0) * box_.width() + (x - box_.x0))];
  }
  float* row(int y) { return values_.data() + static_cast<std::ptrdiff_t>(y - box_.y0) * box_.width(); }
  const float* row(int y) const { return values_.data() + static_cast<std::ptrdiff_t>(y - box_.y0) * box_.width(); }
  // Sum of coverage: the covered area in pixels.
  double area() const;

  // Non-zero fill of device-space contours (open contours are closed), limited to `limit`.
  static Mask fill(std::span<const Contour> contours, IntBox limit);
  // Round-capped, round-joined stroke of `width` pixels along the contours, limited to `limit`.
  static Mask stroke(std::span<const Contour> contours, float width, IntBox limit);

  void unite(const Mask& o);      // max
  void intersect(const Mask& o);  // product; the box shrinks to the overlap
  void subtract(const Mask& o);   // this * (1 - o)
  void scale(float s);
  // Moves the coverage by whole pixels.
  void shift(int dx, int dy);
  // Gaussian-like blur of standard deviation `sigma` pixels (three box passes); the box grows.
  void blur(float sigma);

 private:
  IntBox box_;
  std::vector<float> values_;
};

}  // namespace eng::paint
