/*
 * Detects shakes by comparing each accelerometer reading with a smoothed copy of it.
 * setupShakeFilter must come first, because the test compares squared lengths.
 */
#include "game/input/shake_filter.h"

#include "engine/input/input.h"

#include <algorithm>

namespace calmora {

void ShakeFilter::setupShakeFilter() {
  if (!thresholdSquared_) shakeDetectionThreshold *= shakeDetectionThreshold;
  thresholdSquared_ = true;
  lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
  lowPassValue = eng::Input::acceleration();
}

bool ShakeFilter::detectShake() {
  acceleration = eng::Input::acceleration();
  // With the defaults the factor is 1/60: a jump of 3 g from rest moves the average by 0.05,
  // leaving 2.95, whose square 8.7 passes the stored 4.
  lowPassValue += (acceleration - lowPassValue) * std::clamp(lowPassFilterFactor, 0.0f, 1.0f);
  deltaAcceleration = acceleration - lowPassValue;
  return deltaAcceleration.sqrMagnitude() >= shakeDetectionThreshold;
}

bool ShakeFilter::shakingNow(float dt) {
  // Called even during a shake by hand, so the low pass keeps following the device.
  const bool device = detectShake();
  const bool hand = byHand_ > 0;
  if (hand) byHand_ -= dt;
  return device || hand;
}

}  // namespace calmora
