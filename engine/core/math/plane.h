#pragma once
// Plane dot(normal, p) + distance = 0, with a unit normal (normalised on construction).
// The positive side is the one the normal points to.
#include <cmath>

#include "engine/core/math/ray.h"
#include "engine/core/math/vec3.h"

namespace eng {

struct Plane {
  Vec3 normal = Vec3::up();
  float distance = 0;

  constexpr Plane() = default;
  Plane(Vec3 n, float d) : normal(n.normalized()), distance(d) {}
  // Through `point` with normal `n`.
  Plane(Vec3 n, Vec3 point) : normal(n.normalized()), distance(-dot(normal, point)) {}
  // Through a, b, c; the normal is cross(b - a, c - a) normalised.
  Plane(Vec3 a, Vec3 b, Vec3 c) : Plane(cross(b - a, c - a), a) {}

  // Signed distance: positive on the normal's side.
  float getDistanceToPoint(Vec3 p) const { return dot(normal, p) + distance; }
  bool getSide(Vec3 p) const { return getDistanceToPoint(p) > 0; }
  bool sameSide(Vec3 a, Vec3 b) const {
    float da = getDistanceToPoint(a), db = getDistanceToPoint(b);
    return (da > 0 && db > 0) || (da <= 0 && db <= 0);
  }
  Vec3 closestPointOnPlane(Vec3 p) const { return p - normal * getDistanceToPoint(p); }
  Plane flipped() const {
    Plane r;
    r.normal = -normal;
    r.distance = -distance;
    return r;
  }
  // Intersection along the ray. Returns true when the ray hits in front of its origin
  // (enter > 0). A parallel ray gives false with enter = 0; a hit behind the origin gives false
  // with a negative enter.
  bool raycast(const Ray& ray, float& enter) const {
    float vdot = dot(ray.direction, normal);
    float ndot = -dot(ray.origin, normal) - distance;
    if (std::fabs(vdot) < 1e-7f) {
      enter = 0;
      return false;
    }
    enter = ndot / vdot;
    return enter > 0;
  }
};

}  // namespace eng
