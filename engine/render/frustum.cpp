/*
 * Turns a world-to-clip matrix into six inward-facing planes and tests points and boxes against
 * them by signed distance, rejecting as soon as one plane has the whole shape behind it.
 */
#include "engine/render/frustum.h"

#include <cmath>

namespace eng {
namespace {

Plane makePlane(Vec4 v) {
  Vec3 n{v.x, v.y, v.z};
  float len = n.length();
  Plane p;
  if (len > 0) {
    // Normal and distance are divided by the same length, so the plane stays put and its distances
    // become true lengths that intersects() can compare with box extents.
    p.normal = n / len;
    p.distance = v.w / len;
  }
  return p;
}

Vec4 add(Vec4 a, Vec4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
Vec4 sub(Vec4 a, Vec4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }

}  // namespace

Frustum Frustum::fromMatrix(const Mat4& m) {
  Vec4 r0 = m.getRow(0), r1 = m.getRow(1), r2 = m.getRow(2), r3 = m.getRow(3);
  Frustum f;
  // Inside means -w <= x <= w in clip space: w + x >= 0 gives row 3 plus row 0, and w - x >= 0
  // gives row 3 minus row 0.
  f.planes_[Left] = makePlane(add(r3, r0));
  f.planes_[Right] = makePlane(sub(r3, r0));
  f.planes_[Bottom] = makePlane(add(r3, r1));
  f.planes_[Top] = makePlane(sub(r3, r1));
  f.planes_[Near] = makePlane(add(r3, r2));
  f.planes_[Far] = makePlane(sub(r3, r2));
  return f;
}

bool Frustum::contains(Vec3 p) const {
  for (const Plane& pl : planes_)
    if (pl.getDistanceToPoint(p) < 0) return false;
  return true;
}

bool Frustum::intersects(const Bounds& b) const {
  for (const Plane& pl : planes_) {
    // Distance of the box corner farthest along the plane normal.
    float r = b.extents.x * std::fabs(pl.normal.x) + b.extents.y * std::fabs(pl.normal.y) +
              b.extents.z * std::fabs(pl.normal.z);
    if (pl.getDistanceToPoint(b.center) < -r) return false;
  }
  return true;
}

Bounds transformBounds(const Bounds& b, const Mat4& m) {
  Vec3 c = m.multiplyPoint3x4(b.center);
  // Absolute entries keep extents positive under rotation: a quarter turn about z takes (2, 1, 1)
  // to (1, 2, 1).
  Vec3 e{};
  for (int row = 0; row < 3; ++row)
    e[row] = std::fabs(m(row, 0)) * b.extents.x + std::fabs(m(row, 1)) * b.extents.y + std::fabs(m(row, 2)) * b.extents.z;
  return {c, e};
}

}  // namespace eng
