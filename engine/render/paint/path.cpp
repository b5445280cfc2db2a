/*
 * Records outlines as a list of verbs with a parallel list of points, and flattens them into
 * polylines for the mask code. Move and Line own one point, Quad two, Cubic three and Close none,
 * so the two lists must stay in step for any walk over them. Shape builders bracket their calls
 * with beginShape and endShape, which closes the contour and can reverse it to cut holes under
 * non-zero winding. Curves stay exact until flatten, which picks the piece count from the scale of
 * the transform.
 */
#include "engine/render/paint/path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng::paint {
namespace {

// Cubic that follows a circular arc of up to a quarter turn on the unit circle.
constexpr float kQuarterArc = 0.5522847498f;

// Chord error of n pieces is about secondDifference / n^2. Visible curves get at least 8 pieces,
// so small circles keep their area.
int segmentsFor(float secondDifference, float scale, float tolerance) {
  // A bend under a hundredth of a pixel is drawn as one line. With tolerance 0.25, a value of 25
  // gives 10 pieces, while 4 would give 4 and is raised to 8.
  float dd = secondDifference * scale;
  if (dd < 0.01f) return 1;
  float n = std::sqrt(dd / std::max(tolerance, 1e-3f));
  return std::clamp(static_cast<int>(std::ceil(n)), 8, 256);
}

}  // namespace

Path& Path::moveTo(Vec2 p) {
  verbs_.push_back(Verb::Move);
  points_.push_back(p);
  return *this;
}

Path& Path::lineTo(Vec2 p) {
  // A path without a start point treats the first line as a move, so later verbs have a point to
  // continue from.
  if (verbs_.empty()) return moveTo(p);
  verbs_.push_back(Verb::Line);
  points_.push_back(p);
  return *this;
}

Path& Path::quadTo(Vec2 control, Vec2 end) {
  // Without a start point the curve begins at its own control point.
  if (verbs_.empty()) moveTo(control);
  verbs_.push_back(Verb::Quad);
  points_.push_back(control);
  points_.push_back(end);
  return *this;
}

Path& Path::cubicTo(Vec2 c1, Vec2 c2, Vec2 end) {
  if (verbs_.empty()) moveTo(c1);
  verbs_.push_back(Verb::Cubic);
  points_.push_back(c1);
  points_.push_back(c2);
  points_.push_back(end);
  return *this;
}

Path& Path::close() {
  // Closing an empty or already closed path adds nothing.
  if (!verbs_.empty() && verbs_.back() != Verb::Close) verbs_.push_back(Verb::Close);
  return *this;
}

Path& Path::arc(Vec2 center, float rx, float ry, float a0, float a1, bool connect) {
  auto at = [&](float t) { return Vec2{center.x + rx * std::cos(t), center.y + ry * std::sin(t)}; };
  if (connect && !verbs_.empty() && verbs_.back() != Verb::Close)
    lineTo(at(a0));
  else
    moveTo(at(a0));
  float sweep = a1 - a0;
  // A piece spans at most about a quarter turn, where one cubic follows the arc closely. The small
  // subtraction keeps rounding from adding a piece: a sweep of three quarter turns gives 3, not 4.
  int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (std::numbers::pi_v<float> * 0.5f) - 1e-4f)));
  float step = sweep / static_cast<float>(pieces);
  // The tangent length that fits a cubic to an arc of this step, about 0.5523 for a quarter turn.
  // It turns negative with a negative sweep, so clockwise arcs need no special case.
  float k = 4.0f / 3.0f * std::tan(step / 4.0f);
  for (int i = 0; i < pieces; ++i) {
    float t0 = a0 + step * static_cast<float>(i), t1 = t0 + step;
    Vec2 p0 = at(t0), p1 = at(t1);
    Vec2 d0{-rx * std::sin(t0), ry * std::cos(t0)}, d1{-rx * std::sin(t1), ry * std::cos(t1)};
    cubicTo(p0 + d0 * k, p1 - d1 * k, p1);
  }
  return *this;
}

void Path::beginShape() {
  // endShape takes everything added after these marks as one contour that starts with a Move.
  shapeVerb_ = verbs_.size();
  shapePoint_ = points_.size();
}

// Reverses the closed contour just added when the builder is in reversed mode.
void Path::endShape() {
  close();
  if (!reverse_) return;
  std::vector<Verb> verbs(verbs_.begin() + static_cast<std::ptrdiff_t>(shapeVerb_), verbs_.end());
  std::vector<Vec2> pts(points_.begin() + static_cast<std::ptrdiff_t>(shapePoint_), points_.end());
  verbs_.resize(shapeVerb_);
  points_.resize(shapePoint_);
  // verbs: Move, segments..., Close. Walk the segments backwards, each ending where it began.
  std::vector<std::size_t> ends;  // index in pts of each segment's end point
  // Point 0 belongs to the Move. For a triangle A, B, C the end indices are 1 and 2, and the
  // rebuilt contour is move C, line B, line A, close.
  std::size_t k = 1;
  for (std::size_t i = 1; i + 1 < verbs.size(); ++i) {
    std::size_t n = verbs[i] == Verb::Line ? 1 : (verbs[i] == Verb::Quad ? 2 : 3);
    k += n;
    ends.push_back(k - 1);
  }
  moveTo(pts.back());
  for (std::size_t s = ends.size(); s-- > 0;) {
    std::size_t e = ends[s];
    std::size_t start = s == 0 ? 0 : ends[s - 1];
    // Segment s is verb s + 1 because the Move comes first. A reversed cubic also swaps its
    // control points, which keeps the curve's shape.
    Verb v = verbs[s + 1];
    if (v == Verb::Line)
      lineTo(pts[start]);
    else if (v == Verb::Quad)
      quadTo(pts[e - 1], pts[start]);
    else
      cubicTo(pts[e - 1], pts[e - 2], pts[start]);
  }
  verbs_.push_back(Verb::Close);
}

Path& Path::addEllipse(Vec2 c, float rx, float ry) {
  beginShape();
  float kx = rx * kQuarterArc, ky = ry * kQuarterArc;
  // Four quarter arcs run counterclockwise with y up, the direction addRect and addRoundedRect use
  // too, so shapes nested without reversal add up instead of cutting holes.
  moveTo({c.x + rx, c.y});
  cubicTo({c.x + rx, c.y + ky}, {c.x + kx, c.y + ry}, {c.x, c.y + ry});
  cubicTo({c.x - kx, c.y + ry}, {c.x - rx, c.y + ky}, {c.x - rx, c.y});
  cubicTo({c.x - rx, c.y - ky}, {c.x - kx, c.y - ry}, {c.x, c.y - ry});
  cubicTo({c.x + kx, c.y - ry}, {c.x + rx, c.y - ky}, {c.x + rx, c.y});
  endShape();
  return *this;
}

Path& Path::addCircle(Vec2 center, float r) { return addEllipse(center, r, r); }

Path& Path::addRect(Rect r) {
  Vec2 pts[4] = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
  return addPolygon(pts);
}

Path& Path::addRoundedRect(Rect r, float radius) {
  float x0 = r.xMin(), y0 = r.yMin(), x1 = r.xMax(), y1 = r.yMax();
  // The radius is limited to half the shorter side so opposite corners cannot overlap: a 100 x 40
  // rectangle with radius 30 gets 20.
  float rad = std::clamp(radius, 0.0f, std::min(x1 - x0, y1 - y0) * 0.5f);
  if (rad <= 0) return addRect(r);
  // Distance of the control points from the corner, about 8.95 for a radius of 20.
  float k = rad * (1 - kQuarterArc);
  beginShape();
  moveTo({x0 + rad, y0});
  lineTo({x1 - rad, y0});
  cubicTo({x1 - k, y0}, {x1, y0 + k}, {x1, y0 + rad});
  lineTo({x1, y1 - rad});
  cubicTo({x1, y1 - k}, {x1 - k, y1}, {x1 - rad, y1});
  lineTo({x0 + rad, y1});
  cubicTo({x0 + k, y1}, {x0, y1 - k}, {x0, y1 - rad});
  lineTo({x0, y0 + rad});
  cubicTo({x0, y0 + k}, {x0 + k, y0}, {x0 + rad, y0});
  endShape();
  return *this;
}

Path& Path::addPolygon(std::span<const Vec2> points) {
  if (points.size() < 2) return *this;
  beginShape();
  moveTo(points[0]);
  for (std::size_t i = 1; i < points.size(); ++i) lineTo(points[i]);
  endShape();
  return *this;
}

Path Path::polyline(std::span<const Vec2> points) {
  Path p;
  // The contour stays open, so a stroke leaves its ends unjoined while a fill still closes it.
  for (std::size_t i = 0; i < points.size(); ++i) i == 0 ? p.moveTo(points[i]) : p.lineTo(points[i]);
  return p;
}

Path& Path::reversed(bool on) {
  // Affects shapes added afterwards through endShape; contours built with moveTo, lineTo or arc
  // keep their direction.
  reverse_ = on;
  return *this;
}

Path& Path::append(const Path& other) {
  // The other path's contours keep their own direction, even in reversed mode.
  verbs_.insert(verbs_.end(), other.verbs_.begin(), other.verbs_.end());
  points_.insert(points_.end(), other.points_.begin(), other.points_.end());
  return *this;
}

Path Path::transformed(const Affine2& m) const {
  Path p = *this;
  // Mapping the control points is exact, since an affine map of a Bezier curve is the curve of the
  // mapped points.
  for (Vec2& q : p.points_) q = m.apply(q);
  // A mirroring map flips every winding; holes stay holes because all contours flip together.
  return p;
}

Rect Path::controlBounds() const {
  // Control points count as well, so the box can exceed the curve: a quad (0, 0), (5, 10), (10, 0)
  // reports height 10 but reaches only 5.
  if (points_.empty()) return {};
  Vec2 lo = points_[0], hi = points_[0];
  for (Vec2 q : points_) {
    lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
    hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
  }
  return Rect::minMaxRect(lo.x, lo.y, hi.x, hi.y);
}

std::vector<Contour> Path::flatten(const Affine2& m, float tolerance) const {
  std::vector<Contour> out;
  float scale = m.meanScale();
  std::size_t pi = 0;
  Vec2 cur{}, start{};
  auto current = [&]() -> Contour& {
    // Drawing after a Close opens a new contour at the current point, which Close has set back to
    // the old start.
    if (out.empty() || out.back().closed) {
      start = cur;
      out.push_back({{m.apply(cur)}, false});
    }
    return out.back();
  };
  for (Verb v : verbs_) {
    switch (v) {
      case Verb::Move:
        cur = start = points_[pi++];
        // A Move directly followed by another leaves a single point, which a stroke would paint as
        // a dot, so it is dropped.
        if (!out.empty() && !out.back().closed && out.back().points.size() <= 1) out.pop_back();
        out.push_back({{m.apply(cur)}, false});
        break;
      case Verb::Line:
        cur = points_[pi++];
        current().points.push_back(m.apply(cur));
        break;
      case Verb::Quad: {
        Vec2 p0 = cur, p1 = points_[pi], p2 = points_[pi + 1];
        pi += 2;
        float dd = (p0 - p1 * 2 + p2).length();
        // A quarter of the second difference is the largest gap between a quadratic and its single
        // chord. For (0, 0), (5, 10), (10, 0) it is 20 * 0.25 = 5, the height of the curve.
        int n = segmentsFor(dd * 0.25f, scale, tolerance);
        Contour& c = current();
        for (int i = 1; i <= n; ++i) {
          float t = static_cast<float>(i) / static_cast<float>(n), u = 1 - t;
          c.points.push_back(m.apply(p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t)));
        }
        cur = p2;
        break;
      }
      case Verb::Cubic: {
        Vec2 p0 = cur, p1 = points_[pi], p2 = points_[pi + 1], p3 = points_[pi + 2];
        pi += 3;
        float dd = std::max((p0 - p1 * 2 + p2).length(), (p1 - p2 * 2 + p3).length());
        // For a cubic the matching bound is three quarters of the larger second difference.
        int n = segmentsFor(dd * 0.75f, scale, tolerance);
        Contour& c = current();
        for (int i = 1; i <= n; ++i) {
          float t = static_cast<float>(i) / static_cast<float>(n), u = 1 - t;
          // The curve is evaluated in path space and then mapped, so cur can stay in path space
          // for the next verb.
          c.points.push_back(m.apply(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t)));
        }
        cur = p3;
        break;
      }
      case Verb::Close:
        if (!out.empty() && !out.back().closed) {
          out.back().closed = true;
          // The next segment without a move starts from where this contour began.
          cur = start;
        }
        break;
    }
  }
  return out;
}

}  // namespace eng::paint
