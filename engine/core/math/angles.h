#pragma once
// Scalar and angle helpers with the usual game-engine definitions. All angles in degrees.
#include <cmath>
#include <limits>

#include "engine/core/math/vec3.h"

namespace eng {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

constexpr float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
constexpr float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
constexpr float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// t such that lerp(a, b, t) == v, clamped to 0..1; 0 when a == b.
constexpr float inverseLerp(float a, float b, float v) { return a != b ? clamp01((v - a) / (b - a)) : 0.0f; }
// Equal within max(1e-6 * max(|a|, |b|), 8 * float epsilon).
inline bool approximately(float a, float b) {
  float m = std::fmax(std::fabs(a), std::fabs(b));
  return std::fabs(b - a) < std::fmax(1e-6f * m, std::numeric_limits<float>::epsilon() * 8);
}
constexpr float sign(float v) { return v >= 0 ? 1.0f : -1.0f; }  // 1 for 0
inline float atan2Deg(float y, float x) { return std::atan2(y, x) * kRad2Deg; }

// t wrapped into [0, length): repeat(-1, 360) == 359.
inline float repeat(float t, float length) { return clamp(t - std::floor(t / length) * length, 0.0f, length); }
// t bouncing between 0 and length.
inline float pingPong(float t, float length) {
  t = repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}
// Shortest difference from `current` to `target`, in [-180, 180].
inline float deltaAngle(float current, float target) {
  float d = repeat(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}
// Interpolates angles the shortest way (t clamped to 0..1). The result is not wrapped.
inline float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }
inline float moveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + sign(target - current) * maxDelta;
}
inline float moveTowardsAngle(float current, float target, float maxDelta) {
  float d = deltaAngle(current, target);
  if (-maxDelta < d && d < maxDelta) return target;
  return moveTowards(current, current + d, maxDelta);
}
// Hermite smooth step of x clamped to 0..1.
inline float smooth01(float x) {
  x = clamp01(x);
  return x * x * (3.0f - 2.0f * x);
}

// Hermite smooth step of t in 0..1, mapped onto from..to.
inline float smoothStep(float from, float to, float t) {
  t = clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

// Critically damped spring toward target.
// deltaTime is explicit: pass the frame's delta time. velocity is in/out state.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());
float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = std::numeric_limits<float>::infinity());
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = std::numeric_limits<float>::infinity());

}  // namespace eng
