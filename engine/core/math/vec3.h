#pragma once
// 3D vector. Header-only: small and hot.
// Coordinates: +X right, +Y up, +Z forward (left-handed). cross() is the ordinary formula:
// cross(right, up) == forward, cross(up, forward) == right, cross(forward, right) == up.
// Vec3 is an aggregate: Vec3{1, 2, 3}, Vec3{.y = 1}. Use toVec3(Vec2, z) / v.xy() to convert.
// operator== is approximate (squared distance below 1e-10);
// use exactlyEqual() for bitwise-exact comparison.
#include <cmath>

#include "engine/core/math/vec2.h"

namespace eng {

struct Vec3 {
  float x = 0, y = 0, z = 0;

  static constexpr float kEpsilon = 1e-5f;

  static constexpr Vec3 zero() { return {0, 0, 0}; }
  static constexpr Vec3 one() { return {1, 1, 1}; }
  static constexpr Vec3 up() { return {0, 1, 0}; }
  static constexpr Vec3 down() { return {0, -1, 0}; }
  static constexpr Vec3 left() { return {-1, 0, 0}; }
  static constexpr Vec3 right() { return {1, 0, 0}; }
  static constexpr Vec3 forward() { return {0, 0, 1}; }
  static constexpr Vec3 back() { return {0, 0, -1}; }

  constexpr Vec2 xy() const { return {x, y}; }

  constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  float length() const { return std::sqrt(sqrMagnitude()); }
  // Unit vector, or zero when the length is below 1e-5.
  Vec3 normalized() const {
    float l = length();
    if (l > kEpsilon) return {x / l, y / l, z / l};
    return {0, 0, 0};
  }
  void normalize() { *this = normalized(); }

  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  constexpr Vec3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
  constexpr Vec3& operator*=(Vec3 o) { x *= o.x; y *= o.y; z *= o.z; return *this; }
  constexpr Vec3& operator/=(Vec3 o) { x /= o.x; y /= o.y; z /= o.z; return *this; }
};

constexpr Vec3 toVec3(Vec2 v, float z = 0) { return {v.x, v.y, z}; }

constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr Vec3 operator/(Vec3 a, Vec3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vec3 operator*(float s, Vec3 a) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }

constexpr bool operator==(Vec3 a, Vec3 b) { return (a - b).sqrMagnitude() < Vec3::kEpsilon * Vec3::kEpsilon; }
constexpr bool operator!=(Vec3 a, Vec3 b) { return !(a == b); }
constexpr bool exactlyEqual(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec3 cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
constexpr Vec3 scale(Vec3 a, Vec3 b) { return a * b; }
constexpr Vec3 lerpUnclamped(Vec3 a, Vec3 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return lerpUnclamped(a, b, t < 0 ? 0 : (t > 1 ? 1 : t)); }
constexpr Vec3 min(Vec3 a, Vec3 b) {
  return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
}
constexpr Vec3 max(Vec3 a, Vec3 b) {
  return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
}
// Projection of v onto the line through the origin along onNormal (zero if onNormal ~ 0).
constexpr Vec3 project(Vec3 v, Vec3 onNormal) {
  float sq = dot(onNormal, onNormal);
  if (sq < 1.1754944e-38f) return {0, 0, 0};
  return onNormal * (dot(v, onNormal) / sq);
}
constexpr Vec3 projectOnPlane(Vec3 v, Vec3 planeNormal) { return v - project(v, planeNormal); }
// Reflection of dir off a plane with the given (unit) normal.
constexpr Vec3 reflect(Vec3 dir, Vec3 normal) { return dir - 2.0f * dot(normal, dir) * normal; }
inline Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta) {
  Vec3 d = target - current;
  float sq = d.sqrMagnitude();
  if (sq == 0 || (maxDelta >= 0 && sq <= maxDelta * maxDelta)) return target;
  return current + d / std::sqrt(sq) * maxDelta;
}
inline Vec3 clampMagnitude(Vec3 v, float maxLength) {
  float sq = v.sqrMagnitude();
  if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
  return v;
}
// Unsigned angle between two vectors in degrees, 0..180 (0 if either is ~zero).
inline float angle(Vec3 from, Vec3 to) {
  float den = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (den < 1e-15f) return 0;
  float d = dot(from, to) / den;
  d = d < -1 ? -1 : (d > 1 ? 1 : d);
  return std::acos(d) * 57.29577951308232f;
}
// Angle in degrees, -180..180, signed by the side of `axis` that cross(from, to) falls on
// (positive when cross(from, to) points along axis, or when it is zero).
inline float signedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  float a = angle(from, to);
  return dot(axis, cross(from, to)) < 0 ? -a : a;
}

}  // namespace eng
