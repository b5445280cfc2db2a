#pragma once
// Several backends read as one, in order: a device plus scripted input in a windowed script run.
#include "engine/input/input_backend.h"

#include <vector>

namespace eng {

class InputMux final : public IInputBackend {
 public:
  void add(IInputBackend* backend) { backends_.push_back(backend); }  // not owned
  void clear() { backends_.clear(); }

  void poll(double dt, std::vector<InputEvent>& events, SensorState& sensors) override {
    // Sensors come from the last backend that changed them from rest, so a scripted tilt wins
    // over a device at rest without hiding a real device tilt in a run without a script.
    SensorState result = sensors;
    for (IInputBackend* b : backends_) {
      SensorState s = sensors;
      b->poll(dt, events, s);
      if (s.acceleration.x != sensors.acceleration.x || s.acceleration.y != sensors.acceleration.y ||
          s.acceleration.z != sensors.acceleration.z)
        result.acceleration = s.acceleration;
      if (s.heading != sensors.heading) result.heading = s.heading;
    }
    sensors = result;
  }
  void pumpPlatformEvents(PlatformEvents& out) override {
    for (IInputBackend* b : backends_) b->pumpPlatformEvents(out);
  }
  bool touchSupported() const override {
    for (IInputBackend* b : backends_)
      if (b->touchSupported()) return true;
    return false;
  }
  bool mousePresent() const override {
    for (IInputBackend* b : backends_)
      if (b->mousePresent()) return true;
    return false;
  }
  void setScreenSize(int w, int h) override {
    for (IInputBackend* b : backends_) b->setScreenSize(w, h);
  }

 private:
  std::vector<IInputBackend*> backends_;
};

}  // namespace eng
