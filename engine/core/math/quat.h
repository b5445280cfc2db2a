#pragma once
// Unit quaternion rotations, degrees throughout.
//
// Composition: (a * b) applies b first, then a. q * v rotates v.
// Rotations follow the ordinary formula in our left-handed space (+X right, +Y up, +Z forward):
// a positive angle about an axis turns clockwise when looking along the axis, e.g.
// angleAxis(90, up) * right == back (0, 0, -1).
//
// Euler convention: euler(x, y, z) applies z about Z first, then x
// about X, then y about Y: q = qy * qx * qz. eulerAngles() reads back x in [-90, 90] mapped into
// [0, 360), and y and z in [0, 360). Values within 1e-4 degrees of 360 read as 0. In the gimbal
// case (x = 90 or 270) only y -/+ z is determined; we report z = 0 and put the whole turn in y.
//
// operator== is approximate (dot > 1 - 1e-6; q and -q compare unequal).
#include <cmath>

#include "engine/core/math/angles.h"
#include "engine/core/math/vec3.h"

namespace eng {

struct Quat {
  float x = 0, y = 0, z = 0, w = 1;

  static constexpr float kEpsilon = 1e-6f;

  static constexpr Quat identity() { return {0, 0, 0, 1}; }
  // Rotation of `degrees` about `axis` (normalised here; a zero axis gives identity).
  static Quat angleAxis(float degrees, Vec3 axis);
  static Quat euler(float xDeg, float yDeg, float zDeg);
  static Quat euler(Vec3 deg) { return euler(deg.x, deg.y, deg.z); }
  // Rotation whose +Z maps to `forward` and +Y lies toward `up`. A zero forward gives identity;
  // an up parallel to forward falls back to the shortest rotation from +Z to forward.
  static Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up());
  // Shortest rotation taking direction `from` to direction `to`.
  static Quat fromToRotation(Vec3 from, Vec3 to);
  // Spherical interpolation, t clamped to 0..1 (shortest way).
  static Quat slerp(Quat a, Quat b, float t);
  static Quat slerpUnclamped(Quat a, Quat b, float t);
  // Normalised linear interpolation, t clamped to 0..1 (shortest way).
  static Quat lerp(Quat a, Quat b, float t);
  static Quat lerpUnclamped(Quat a, Quat b, float t);
  // Rotates `from` toward `to` by at most maxDegrees (negative moves away, up to 180).
  static Quat rotateTowards(Quat from, Quat to, float maxDegrees);

  // Degrees, in the readback ranges described above.
  Vec3 eulerAngles() const;
  // Axis and angle (degrees, 0..360) of this rotation; identity gives axis (1,0,0), angle 0.
  void toAngleAxis(float& degrees, Vec3& axis) const;

  constexpr Quat conjugate() const { return {-x, -y, -z, w}; }
  constexpr Quat inverse() const {
    float n = x * x + y * y + z * z + w * w;
    if (n <= 0) return identity();
    return {-x / n, -y / n, -z / n, w / n};
  }
  Quat normalized() const {
    float n = std::sqrt(x * x + y * y + z * z + w * w);
    if (n < 1.1754944e-38f) return identity();
    return {x / n, y / n, z / n, w / n};
  }
  void normalize() { *this = normalized(); }

  Vec3 right() const;
  Vec3 up() const;
  Vec3 forward() const;
};

constexpr float dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

// Hamilton product: (a * b) applies b first.
constexpr Quat operator*(Quat a, Quat b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
          a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
          a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
constexpr Quat& operator*=(Quat& a, Quat b) { return a = a * b; }

// Rotates v (q assumed unit).
constexpr Vec3 operator*(Quat q, Vec3 v) {
  Vec3 u{q.x, q.y, q.z};
  Vec3 t = 2.0f * cross(u, v);
  return v + q.w * t + cross(u, t);
}

constexpr bool operator==(Quat a, Quat b) { return dot(a, b) > 1.0f - Quat::kEpsilon; }
constexpr bool operator!=(Quat a, Quat b) { return !(a == b); }
constexpr bool exactlyEqual(Quat a, Quat b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
// True when a and b are the same rotation (q and -q included) within `degrees`.
inline bool sameRotation(Quat a, Quat b, float degrees = 1e-3f);

// Angle in degrees (0..180) between two rotations.
inline float angle(Quat a, Quat b) {
  float d = std::fmin(std::fabs(dot(a, b)), 1.0f);
  return d > 1.0f - Quat::kEpsilon ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}
inline bool sameRotation(Quat a, Quat b, float degrees) {
  float d = std::fmin(std::fabs(dot(a.normalized(), b.normalized())), 1.0f);
  return std::acos(d) * 2.0f * kRad2Deg <= degrees;
}

inline Vec3 Quat::right() const { return *this * Vec3::right(); }
inline Vec3 Quat::up() const { return *this * Vec3::up(); }
inline Vec3 Quat::forward() const { return *this * Vec3::forward(); }

}  // namespace eng
