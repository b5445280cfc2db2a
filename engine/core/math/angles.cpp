/*
 * Eases a scalar, an angle or a Vec3 toward a target with a damped spring. The caller keeps
 * velocity between calls, and passing the same variable back each frame carries the motion on.
 */
#include "engine/core/math/angles.h"

namespace eng {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
  smoothTime = std::fmax(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;
  float maxChange = maxSpeed * smoothTime;
  // Capping the distance caps the speed. The target then moves to match, so originalTo is kept for
  // the overshoot test.
  change = clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // Never overshoot the target.
  if ((originalTo - current > 0.0f) == (out > originalTo)) {
    out = originalTo;
    velocity = deltaTime > 0 ? (out - originalTo) / deltaTime : 0.0f;
  }
  return out;
}

float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed) {
  // Picks the equivalent target nearest to current: from 350 to 10 it becomes 370, so results can
  // leave 0..360.
  target = current + deltaAngle(current, target);
  return smoothDamp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  smoothTime = std::fmax(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vec3 change = current - target;
  Vec3 originalTo = target;
  change = clampMagnitude(change, maxSpeed * smoothTime);
  target = current - change;
  Vec3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * e;
  Vec3 out = target + (change + temp) * e;
  // A positive dot product means out has passed the target along the direction of travel.
  if (dot(originalTo - current, out - originalTo) > 0) {
    out = originalTo;
    velocity = deltaTime > 0 ? (out - originalTo) / deltaTime : Vec3{};
  }
  return out;
}

}  // namespace eng
