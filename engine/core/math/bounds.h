#pragma once
// Axis-aligned box given by center and extents (half size).
#include "engine/core/math/ray.h"
#include "engine/core/math/vec3.h"

namespace eng {

struct Bounds {
  Vec3 center;
  Vec3 extents;

  static constexpr Bounds fromCenterSize(Vec3 center, Vec3 size) { return {center, size * 0.5f}; }
  static constexpr Bounds fromMinMax(Vec3 mn, Vec3 mx) { return {(mn + mx) * 0.5f, (mx - mn) * 0.5f}; }

  constexpr Vec3 min() const { return center - extents; }
  constexpr Vec3 max() const { return center + extents; }
  constexpr Vec3 size() const { return extents * 2.0f; }
  constexpr void setMinMax(Vec3 mn, Vec3 mx) { *this = fromMinMax(mn, mx); }

  // Grows to include the point / box.
  constexpr void encapsulate(Vec3 p) { setMinMax(eng::min(min(), p), eng::max(max(), p)); }
  constexpr void encapsulate(const Bounds& b) {
    setMinMax(eng::min(min(), b.min()), eng::max(max(), b.max()));
  }
  // Grows the size by `amount` on every axis.
  constexpr void expand(float amount) { extents += Vec3{amount, amount, amount} * 0.5f; }
  constexpr void expand(Vec3 amount) { extents += amount * 0.5f; }

  // Inclusive of the faces.
  constexpr bool contains(Vec3 p) const {
    Vec3 a = min(), b = max();
    return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y && p.z >= a.z && p.z <= b.z;
  }
  // Inclusive: touching boxes intersect.
  constexpr bool intersects(const Bounds& o) const {
    Vec3 a = min(), b = max(), oa = o.min(), ob = o.max();
    return a.x <= ob.x && b.x >= oa.x && a.y <= ob.y && b.y >= oa.y && a.z <= ob.z && b.z >= oa.z;
  }
  // Point of the box nearest to p (p itself when inside).
  constexpr Vec3 closestPoint(Vec3 p) const { return eng::max(min(), eng::min(max(), p)); }
  constexpr float sqrDistance(Vec3 p) const { return (closestPoint(p) - p).sqrMagnitude(); }

  // Slab test. On a hit, distance is the ray parameter of the entry point, or 0 when the ray
  // starts inside the box.
  bool intersectRay(const Ray& ray, float& distance) const;
  bool intersectRay(const Ray& ray) const {
    float d;
    return intersectRay(ray, d);
  }
};

constexpr bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }
constexpr bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }

}  // namespace eng
