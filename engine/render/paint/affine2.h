#pragma once
// 2D affine map for the painter: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
#include <cmath>

#include "engine/core/math/vec2.h"

namespace eng::paint {

struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Affine2 translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static constexpr Affine2 scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Affine2 rotation(float radians) {
    float s = std::sin(radians), k = std::cos(radians);
    return {k, s, -s, k, 0, 0};
  }

  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  constexpr Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  constexpr float determinant() const { return a * d - b * c; }
  // How much lengths grow on average; used to scale widths and blur radii.
  float meanScale() const { return std::sqrt(std::fabs(determinant())); }
  // Identity when the map is singular.
  Affine2 inverse() const {
    float det = determinant();
    if (std::fabs(det) < 1e-12f) return {};
    float id = 1.0f / det;
    Affine2 r{d * id, -b * id, -c * id, a * id, 0, 0};
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
  }
};

// m * n applies n first, then m.
constexpr Affine2 operator*(const Affine2& m, const Affine2& n) {
  return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b, m.a * n.c + m.c * n.d,
          m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
}

}  // namespace eng::paint
