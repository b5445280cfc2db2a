#pragma once
// Outlines in user space: lines and quadratic/cubic Bézier segments, flattened to polylines in
// device space only when drawn, so curves stay smooth at any scale.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math/rect.h"
#include "engine/core/math/vec2.h"
#include "engine/render/paint/affine2.h"

namespace eng::paint {

// One flattened contour in device pixels.
struct Contour {
  std::vector<Vec2> points;
  bool closed = false;
};

class Path {
 public:
  Path& moveTo(Vec2 p);
  Path& lineTo(Vec2 p);
  Path& quadTo(Vec2 control, Vec2 end);
  Path& cubicTo(Vec2 c1, Vec2 c2, Vec2 end);
  Path& close();

  // Elliptic arc from angle a0 to a1 (radians, counter-clockwise when a1 > a0). Starts a new
  // contour unless `connect` is set, in which case a line joins the current point to its start.
  Path& arc(Vec2 center, float rx, float ry, float a0, float a1, bool connect = false);

  // Closed shapes, counter-clockwise. Appending adds a contour, so several shapes can be filled
  // as one (overlaps are filled once).
  Path& addCircle(Vec2 center, float r);
  Path& addEllipse(Vec2 center, float rx, float ry);
  Path& addRect(Rect r);
  Path& addRoundedRect(Rect r, float radius);
  Path& addPolygon(std::span<const Vec2> points);
  // Reverses the winding of what the builder adds next until unset: filled together with an
  // outer shape, a reversed shape cuts a hole.
  Path& reversed(bool on);
  Path& append(const Path& other);

  static Path circle(Vec2 center, float r) { return Path().addCircle(center, r); }
  static Path ellipse(Vec2 center, float rx, float ry) { return Path().addEllipse(center, rx, ry); }
  static Path rect(Rect r) { return Path().addRect(r); }
  static Path roundedRect(Rect r, float radius) { return Path().addRoundedRect(r, radius); }
  static Path polygon(std::span<const Vec2> points) { return Path().addPolygon(points); }
  static Path polyline(std::span<const Vec2> points);
  // Open cubic through its four control points, for strokes.
  static Path curve(Vec2 p0, Vec2 c1, Vec2 c2, Vec2 p3) { return Path().moveTo(p0).cubicTo(c1, c2, p3); }

  // The same outline mapped by `m` (control points mapped, which is exact for Béziers).
  Path transformed(const Affine2& m) const;
  bool empty() const { return verbs_.empty(); }
  // Bounds of the control points in user space.
  Rect controlBounds() const;

  // Device-space polylines; `tolerance` is the largest gap in pixels between curve and chord.
  std::vector<Contour> flatten(const Affine2& toDevice, float tolerance = 0.15f) const;

 private:
  enum class Verb : std::uint8_t { Move, Line, Quad, Cubic, Close };
  void beginShape();
  void endShape();

  std::vector<Verb> verbs_;
  std::vector<Vec2> points_;
  bool reverse_ = false;
  std::size_t shapeVerb_ = 0, shapePoint_ = 0;
};

}  // namespace eng::paint
