#pragma once
// Accelerometer and compass for machines without them: a tilt set by keys or a script, and a
// shake that rattles the reading for a while. Script and desktop backends share it, so a
// recorded shake replays the same way.
#include "engine/core/math/vec3.h"

namespace eng {

class SimulatedSensors {
 public:
  void setTilt(Vec3 acceleration) { tilt_ = acceleration; }
  Vec3 tilt() const { return tilt_; }
  void shake(double seconds) { shakeLeft_ = seconds > shakeLeft_ ? seconds : shakeLeft_; shakePhase_ = 0; }
  bool shaking() const { return shakeLeft_ > 0; }
  void setHeading(float degrees);
  float heading() const { return heading_; }
  void turn(float degrees) { setHeading(heading_ + degrees); }

  // Advances the shake by dt and returns this frame's reading.
  Vec3 advance(double dt);

 private:
  Vec3 tilt_{0, -1, 0};
  double shakeLeft_ = 0;
  double shakePhase_ = 0;
  float heading_ = 0;
};

}  // namespace eng
