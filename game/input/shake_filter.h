#pragma once
// The high-pass shake test on the accelerometer, shared by the shake components: a shake is a
// frame whose acceleration differs from its low-passed value by at least the threshold.
#include "engine/core/math/vec3.h"

namespace calmora {

struct ShakeFilter {
  float accelerometerUpdateInterval = 1.0f / 60;
  float lowPassKernelWidthInSeconds = 1;
  float shakeDetectionThreshold = 2;  // g; stored squared once set up
  float lowPassFilterFactor = 0;
  eng::Vec3 deltaAcceleration;
  eng::Vec3 acceleration;
  eng::Vec3 lowPassValue;

  // At start: squares the threshold and primes the low pass with the current reading. Set-up
  // may run again (a toy re-initialises its balls); the threshold is squared only once.
  void setupShakeFilter();
  // Every frame: reads the device and tells whether this frame shakes.
  bool detectShake();
  // A press that stands in for a shake for `seconds`, for a player without a phone.
  void shakeByHand(float seconds) { byHand_ = byHand_ > seconds ? byHand_ : seconds; }
  // Every frame instead of detectShake(): the device's shake, or a shake by hand still running
  // (counted down by dt).
  bool shakingNow(float dt);

 private:
  bool thresholdSquared_ = false;
  float byHand_ = 0;
};

}  // namespace calmora
