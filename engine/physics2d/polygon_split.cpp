/*
 * Cleans an outline, turns it counter-clockwise and cuts it into convex pieces. A convex outline
 * of at most eight corners passes through whole; otherwise corners are clipped off as triangles
 * until three remain. The convexity and ear tests read a positive cross product as a left turn, so
 * the winding must be settled before either runs.
 */
#include "engine/physics2d/polygon_split.h"

#include <algorithm>
#include <cmath>

namespace eng {

// The corners (0,0), (1,0), (1,1), (0,1) give 0 + 1 + 1 + 0 = 2; reversed, they give -2.
float signedArea2(const std::vector<Vec2>& pts) {
  float a = 0;
  for (size_t i = 0, n = pts.size(); i < n; ++i) a += cross(pts[i], pts[(i + 1) % n]);
  return a;
}

namespace {

bool isConvex(const std::vector<Vec2>& p) {
  for (size_t i = 0, n = p.size(); i < n; ++i)
    if (cross(p[(i + 1) % n] - p[i], p[(i + 2) % n] - p[(i + 1) % n]) < 0) return false;
  return true;
}

// Strict on all three edges, so a corner lying on an ear's border does not block it.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return cross(b - a, p - a) > 0 && cross(c - b, p - b) > 0 && cross(a - c, p - c) > 0;
}

}  // namespace

std::vector<std::vector<Vec2>> splitPolygon(const std::vector<Vec2>& outline) {
  std::vector<Vec2> pts;
  pts.reserve(outline.size());
  for (Vec2 p : outline) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return {};
    // Corners within 1e-4 units of the last kept one are merged, since squared lengths are
    // compared.
    if (pts.empty() || (p - pts.back()).sqrMagnitude() > 1e-8f) pts.push_back(p);
  }
  while (pts.size() > 1 && (pts.front() - pts.back()).sqrMagnitude() <= 1e-8f) pts.pop_back();
  if (pts.size() < 3 || std::fabs(signedArea2(pts)) < 1e-6f) return {};
  if (signedArea2(pts) < 0) std::reverse(pts.begin(), pts.end());
  if (pts.size() <= 8 && isConvex(pts)) return {pts};

  // Ear clipping; each ear is a triangle.
  std::vector<std::vector<Vec2>> out;
  std::vector<Vec2> rest = pts;
  size_t guard = rest.size() * rest.size() + 8;
  while (rest.size() > 3 && guard-- > 0) {
    size_t n = rest.size();
    bool clipped = false;
    for (size_t i = 0; i < n; ++i) {
      Vec2 a = rest[(i + n - 1) % n], b = rest[i], c = rest[(i + 1) % n];
      // A reflex or straight corner is no ear.
      if (cross(b - a, c - b) <= 1e-9f) continue;
      bool blocked = false;
      for (size_t j = 0; j < n && !blocked; ++j) {
        if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
        blocked = inTriangle(rest[j], a, b, c);
      }
      if (blocked) continue;
      out.push_back({a, b, c});
      rest.erase(rest.begin() + static_cast<long>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // self-intersecting outline: keep what was clipped
  }
  if (rest.size() == 3 && std::fabs(signedArea2(rest)) > 1e-9f) out.push_back(rest);
  return out;
}

}  // namespace eng
