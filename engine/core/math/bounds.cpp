/*
 * Intersects a ray with the box by narrowing, axis by axis, the range of ray parameters that lies
 * between both faces. A miss sets distance to 0.
 */
#include "engine/core/math/bounds.h"

#include <cmath>
#include <limits>
#include <utility>

namespace eng {

bool Bounds::intersectRay(const Ray& ray, float& distance) const {
  Vec3 mn = min(), mx = max();
  float tmin = -std::numeric_limits<float>::infinity();
  float tmax = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 3; ++i) {
    float o = ray.origin[i], d = ray.direction[i];
    // A ray parallel to these faces never crosses them, so only its origin matters.
    if (std::fabs(d) < 1e-12f) {
      if (o < mn[i] || o > mx[i]) {
        distance = 0;
        return false;
      }
      continue;
    }
    float t1 = (mn[i] - o) / d, t2 = (mx[i] - o) / d;
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > tmin) tmin = t1;
    if (t2 < tmax) tmax = t2;
    if (tmin > tmax) {
      distance = 0;
      return false;
    }
  }
  // The box lies wholly behind the origin.
  if (tmax < 0) {
    distance = 0;
    return false;
  }
  distance = tmin > 0 ? tmin : 0.0f;
  return true;
}

}  // namespace eng
