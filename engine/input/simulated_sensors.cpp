#include "engine/input/simulated_sensors.h"

#include <cmath>

namespace eng {
namespace {
constexpr double kShakeHz = 9.0;
constexpr float kShakeG = 2.5f;  // well above any shake threshold a toy uses
constexpr double kTwoPi = 6.283185307179586;
}  // namespace

void SimulatedSensors::setHeading(float degrees) {
  float h = std::fmod(degrees, 360.0f);
  heading_ = h < 0 ? h + 360.0f : h;
}

Vec3 SimulatedSensors::advance(double dt) {
  if (shakeLeft_ <= 0) return tilt_;
  shakeLeft_ -= dt;
  shakePhase_ += dt;
  // Side to side with a little vertical bounce, like a hand shaking the phone.
  float s = static_cast<float>(std::sin(kTwoPi * kShakeHz * shakePhase_));
  float c = static_cast<float>(std::cos(kTwoPi * kShakeHz * 2 * shakePhase_));
  if (shakeLeft_ <= 0) shakeLeft_ = 0;
  return {tilt_.x + kShakeG * s, tilt_.y + 0.5f * kShakeG * c, tilt_.z};
}

}  // namespace eng
