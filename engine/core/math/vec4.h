/*
 * Provides a four-float value type with the same style of operations as the smaller vectors. All
 * four components are treated alike: w counts in lengths, dot products, comparisons and
 * interpolation, and nothing here divides by it. Conversion from three components needs an
 * explicit w, and conversion back simply drops it.
 */
#pragma once
// 4D vector, basic operations. Header-only.
#include <cmath>

#include "engine/core/math/vec3.h"

namespace eng {

struct Vec4 {
  float x = 0, y = 0, z = 0, w = 0;

  static constexpr float kEpsilon = 1e-5f;
  static constexpr Vec4 zero() { return {0, 0, 0, 0}; }
  static constexpr Vec4 one() { return {1, 1, 1, 1}; }

  // Discards w without dividing by it, so a caller that wants a perspective divide must do it
  // first.
  constexpr Vec3 xyz() const { return {x, y, z}; }

  // Indexes 0 to 2 select x, y and z; every other value falls through to w without a range check.
  constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float length() const { return std::sqrt(sqrMagnitude()); }
  Vec4 normalized() const {
    float l = length();
    // At or below the threshold the result is the zero vector, which avoids dividing by a tiny
    // length.
    if (l > kEpsilon) return {x / l, y / l, z / l, w / l};
    return {};
  }

  constexpr Vec4 operator-() const { return {-x, -y, -z, -w}; }
  constexpr Vec4& operator+=(Vec4 o) { x += o.x; y += o.y; z += o.z; w += o.w; return *this; }
  constexpr Vec4& operator-=(Vec4 o) { x -= o.x; y -= o.y; z -= o.z; w -= o.w; return *this; }
  constexpr Vec4& operator*=(float s) { x *= s; y *= s; z *= s; w *= s; return *this; }
  constexpr Vec4& operator/=(float s) { x /= s; y /= s; z /= s; w /= s; return *this; }
};

constexpr Vec4 toVec4(Vec3 v, float w) { return {v.x, v.y, v.z, w}; }

constexpr Vec4 operator+(Vec4 a, Vec4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vec4 operator-(Vec4 a, Vec4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vec4 operator*(Vec4 a, Vec4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
constexpr Vec4 operator/(Vec4 a, Vec4 b) { return {a.x / b.x, a.y / b.y, a.z / b.z, a.w / b.w}; }
constexpr Vec4 operator*(Vec4 a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
constexpr Vec4 operator*(float s, Vec4 a) { return a * s; }
constexpr Vec4 operator/(Vec4 a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
// The tolerance applies to the whole four-component distance, not to each component. A NaN in
// either operand makes the comparison false.
constexpr bool operator==(Vec4 a, Vec4 b) { return (a - b).sqrMagnitude() < Vec4::kEpsilon * Vec4::kEpsilon; }
constexpr bool operator!=(Vec4 a, Vec4 b) { return !(a == b); }
constexpr bool exactlyEqual(Vec4 a, Vec4 b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

constexpr float dot(Vec4 a, Vec4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
inline float distance(Vec4 a, Vec4 b) { return (a - b).length(); }
// Extrapolates when t is outside 0..1: from 2 to 4 with t = 2, a component becomes 2 + 2 * 2 = 6.
constexpr Vec4 lerpUnclamped(Vec4 a, Vec4 b, float t) { return a + (b - a) * t; }
// Limits t before interpolating. Even at t = 1 rounding in a + (b - a) can leave the result
// slightly off b.
constexpr Vec4 lerp(Vec4 a, Vec4 b, float t) { return lerpUnclamped(a, b, t < 0 ? 0 : (t > 1 ? 1 : t)); }
// Works per component, so the result can mix values from both inputs.
constexpr Vec4 min(Vec4 a, Vec4 b) {
  return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z, a.w < b.w ? a.w : b.w};
}
constexpr Vec4 max(Vec4 a, Vec4 b) {
  return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z, a.w > b.w ? a.w : b.w};
}

}  // namespace eng
