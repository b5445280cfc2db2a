/*
 * Sums any number of fading noise shakes into the render offsets of the camera on the same object.
 * Each frame postUpdate() picks a delta time and step() ages the shakes, drops finished ones and
 * passes the total to apply(). That total replaces the one from the frame before.
 */
#include "engine/render/components/camera_shake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/angles.h"
#include "engine/core/random.h"
#include "engine/loop/context.h"
#include "engine/loop/motion_preference.h"
#include "engine/render/components/camera.h"

namespace eng {
namespace {

float hash(float n) {
  float s = std::sin(n * 127.1f + 311.7f) * 43758.5453f;
  // Stretches the fractional part from 0..1 to -1..1, so 0.25 becomes -0.5.
  return (s - std::floor(s)) * 2.0f - 1.0f;
}

// Smooth value noise in -1..1.
float noise(float t) {
  float i = std::floor(t), f = t - i;
  // The curve is flat at both ends, so the slope does not jump where one whole-number cell meets
  // the next.
  float u = f * f * (3.0f - 2.0f * f);
  return hash(i) + (hash(i + 1.0f) - hash(i)) * u;
}

}  // namespace

CameraShake::CameraShake() { shakes_.reserve(16); }

// Settings are copied but running shakes are not; the copy starts still.
CameraShake::CameraShake(const CameraShake& o)
    : Component(o), positionInfluence(o.positionInfluence), rotationInfluence(o.rotationInfluence),
      useUnscaledTime(o.useUnscaledTime) {
  shakes_.reserve(16);
}

void CameraShake::shakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime) {
  shakeOnce(magnitude, roughness, fadeInTime, fadeOutTime, positionInfluence, rotationInfluence);
}

void CameraShake::shakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime, Vec3 posInfluence,
                            Vec3 rotInfluence) {
  if (MotionPreference::reduced()) return;
  Shake s{};
  s.magnitude = std::max(magnitude, 0.0f);
  s.roughness = std::max(roughness, 0.0f);
  s.fadeIn = std::max(fadeInTime, 0.0f);
  s.fadeOut = std::max(fadeOutTime, 0.0f);
  s.posInfluence = posInfluence;
  s.rotInfluence = rotInfluence;
  // A random start in the noise keeps shakes that run together from moving in step.
  s.seed = Random::global().range(0.0f, 1000.0f);
  shakes_.push_back(s);
}

void CameraShake::stopAll(float fadeOutTime) {
  for (Shake& s : shakes_) {
    // A shake already released keeps its first fade, so repeated calls cannot prolong it.
    if (s.releaseFrom >= 0) continue;
    s.releaseFrom = strength(s);
    s.releaseAge = 0;
    s.fadeOut = std::max(fadeOutTime, 0.0f);
  }
}

float CameraShake::strength(const Shake& s) {
  if (s.releaseFrom >= 0) return s.fadeOut > 0 ? s.releaseFrom * (1.0f - smooth01(s.releaseAge / s.fadeOut)) : 0.0f;
  if (s.age < s.fadeIn) return smooth01(s.age / s.fadeIn);
  // With fadeIn 0.5 and fadeOut 1, age 1.0 gives out 0.5, halfway through the fade.
  const float out = s.age - s.fadeIn;
  return s.fadeOut > 0 ? 1.0f - smooth01(out / s.fadeOut) : 0.0f;
}

void CameraShake::step(float dt) {
  dt = std::max(dt, 0.0f);
  Vec3 pos{}, rot{};
  std::size_t w = 0;
  for (std::size_t i = 0; i < shakes_.size(); ++i) {
    Shake s = shakes_[i];
    s.age += dt;
    if (s.releaseFrom >= 0) s.releaseAge += dt;
    // Roughness scales the walk through the noise, not the lifetime: 10 at dt 0.02 advances tick
    // by 0.2.
    s.tick += dt * s.roughness;
    const bool done = s.releaseFrom >= 0 ? s.releaseAge >= s.fadeOut : s.age >= s.fadeIn + s.fadeOut;
    if (done) continue;
    const float k = strength(s) * s.magnitude;
    const float t = s.tick + s.seed;
    Vec3 n{noise(t), noise(t + 17.3f), noise(t + 41.9f)};
    pos += n * s.posInfluence * k;
    rot += n * s.rotInfluence * k;
    // Survivors are packed forward in order; w never passes i, so no unread shake is overwritten.
    shakes_[w++] = s;
  }
  shakes_.resize(w);
  apply(pos, rot);
}

void CameraShake::apply(Vec3 pos, Vec3 rot) {
  // Only our own share changes, so other offset writers on the same camera are kept.
  if (Camera* cam = getComponent<Camera>()) {
    // Going from 0.3 to 0.1 adds -0.2.
    cam->renderPositionOffset += pos - appliedPos_;
    cam->renderRotationOffset += rot - appliedRot_;
    // Rounding must not leave a shaken camera a hair off once every shake is over.
    if (shakes_.empty()) {
      if (cam->renderPositionOffset.sqrMagnitude() < 1e-10f) cam->renderPositionOffset = {};
      if (cam->renderRotationOffset.sqrMagnitude() < 1e-10f) cam->renderRotationOffset = {};
    }
  }
  appliedPos_ = pos;
  appliedRot_ = rot;
}

void CameraShake::postUpdate() {
  Context* ctx = Context::current();
  if (!ctx) return;
  step(useUnscaledTime ? ctx->time().unscaledDeltaTime : ctx->time().deltaTime);
}

void CameraShake::onDisable() {
  // Must come before apply(), whose rounding cleanup only runs once the list is empty.
  shakes_.clear();
  apply({}, {});
}

}  // namespace eng
