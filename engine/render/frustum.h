#pragma once
// View frustum as six inward-facing planes, for culling bounds.
#include <array>

#include "engine/core/math/bounds.h"
#include "engine/core/math/mat4.h"
#include "engine/core/math/plane.h"

namespace eng {

class Frustum {
 public:
  enum Side { Left, Right, Bottom, Top, Near, Far };

  // From a world -> clip matrix (projection * view) with OpenGL clip ranges.
  static Frustum fromMatrix(const Mat4& viewProjection);

  const Plane& plane(int side) const { return planes_[static_cast<std::size_t>(side)]; }
  bool contains(Vec3 p) const;
  // Conservative: may keep a box that is just outside near a frustum corner, never drops a visible one.
  bool intersects(const Bounds& b) const;

 private:
  std::array<Plane, 6> planes_{};
};

// Axis-aligned bounds of `b` after an affine transform.
Bounds transformBounds(const Bounds& b, const Mat4& m);

}  // namespace eng
