/*
 * Provides a two-float value type with component-wise arithmetic, plus free functions for
 * products, interpolation, stepping and angles. Everything works on copies except the compound
 * assignments, normalize() and the mutable index operator. Squared lengths are used for
 * comparisons where possible, and a square root is taken only when a real length is needed.
 */
#pragma once
// 2D vector. Header-only: small and hot.
// operator== is approximate (squared distance below 1e-10);
// use exactlyEqual() for bitwise-exact comparison.
#include <cmath>

namespace eng {

struct Vec2 {
  float x = 0, y = 0;

  static constexpr float kEpsilon = 1e-5f;

  static constexpr Vec2 zero() { return {0, 0}; }
  static constexpr Vec2 one() { return {1, 1}; }
  static constexpr Vec2 up() { return {0, 1}; }
  static constexpr Vec2 down() { return {0, -1}; }
  static constexpr Vec2 left() { return {-1, 0}; }
  static constexpr Vec2 right() { return {1, 0}; }

  // There is no range check: index 0 is x and any other index is y.
  constexpr float& operator[](int i) { return i == 0 ? x : y; }
  constexpr float operator[](int i) const { return i == 0 ? x : y; }

  constexpr float sqrMagnitude() const { return x * x + y * y; }
  float length() const { return std::sqrt(sqrMagnitude()); }
  // Unit vector, or zero when the length is below 1e-5.
  Vec2 normalized() const {
    float l = length();
    // The threshold keeps tiny vectors from being divided by a length near zero, so callers must
    // expect a zero result as well as a unit one.
    if (l > kEpsilon) return {x / l, y / l};
    return {0, 0};
  }
  void normalize() { *this = normalized(); }

  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr Vec2& operator/=(float s) { x /= s; y /= s; return *this; }
  constexpr Vec2& operator*=(Vec2 o) { x *= o.x; y *= o.y; return *this; }
  constexpr Vec2& operator/=(Vec2 o) { x /= o.x; y /= o.y; return *this; }
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
// Multiplies component by component; use dot() for the scalar product.
constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
constexpr Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
constexpr Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }

// Not transitive: a can equal b and b equal c while a differs from c, so it does not suit keys or
// hashing.
constexpr bool operator==(Vec2 a, Vec2 b) { return (a - b).sqrMagnitude() < Vec2::kEpsilon * Vec2::kEpsilon; }
constexpr bool operator!=(Vec2 a, Vec2 b) { return !(a == b); }
constexpr bool exactlyEqual(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }

constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// z of the 3D cross product (a.x, a.y, 0) x (b.x, b.y, 0).
constexpr float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
constexpr Vec2 scale(Vec2 a, Vec2 b) { return a * b; }
constexpr Vec2 lerpUnclamped(Vec2 a, Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
// Clamps t to 0..1, while lerpUnclamped extrapolates: from 0 to 10, t = 1.5 gives 10 here and 15
// there.
constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return lerpUnclamped(a, b, t < 0 ? 0 : (t > 1 ? 1 : t)); }
// Each component is chosen separately, so the result may be neither input: (1, 5) and (3, 2) give
// (1, 2).
constexpr Vec2 min(Vec2 a, Vec2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
constexpr Vec2 max(Vec2 a, Vec2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
// Rotated 90 degrees counter-clockwise.
constexpr Vec2 perpendicular(Vec2 v) { return {-v.y, v.x}; }
// The normal must have unit length, or the result is scaled wrongly. For dir (1, -1) and normal
// (0, 1) the dot is -1, giving (1, 1).
constexpr Vec2 reflect(Vec2 dir, Vec2 normal) { return dir - 2.0f * dot(normal, dir) * normal; }
inline Vec2 moveTowards(Vec2 current, Vec2 target, float maxDelta) {
  Vec2 d = target - current;
  float sq = d.sqrMagnitude();
  // Returning the target itself avoids overshoot, and the zero test avoids dividing by zero below.
  // From (0, 0) to (3, 4) with maxDelta 2, 25 > 4, so the step is (0.6, 0.8) * 2 = (1.2, 1.6). A
  // negative maxDelta moves away from the target.
  if (sq == 0 || (maxDelta >= 0 && sq <= maxDelta * maxDelta)) return target;
  return current + d / std::sqrt(sq) * maxDelta;
}
// Unsigned angle in degrees, 0..180.
inline float angle(Vec2 from, Vec2 to) {
  float den = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (den < 1e-15f) return 0;
  float d = dot(from, to) / den;
  // Rounding can push the cosine just outside -1..1, where acos would return NaN.
  d = d < -1 ? -1 : (d > 1 ? 1 : d);
  return std::acos(d) * 57.29577951308232f;
}
// Signed angle in degrees, -180..180, positive counter-clockwise.
inline float signedAngle(Vec2 from, Vec2 to) {
  float a = angle(from, to);
  // A zero cross product keeps the positive sign, so opposite vectors normally give 180 rather
  // than -180.
  return cross(from, to) < 0 ? -a : a;
}
inline Vec2 clampMagnitude(Vec2 v, float maxLength) {
  float sq = v.sqrMagnitude();
  // A zero vector never passes this test, so the division always has a nonzero length.
  if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
  return v;
}

}  // namespace eng
