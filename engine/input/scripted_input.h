#pragma once
// Input backend for headless runs and tests. Calls queue raw events for the next frame (or a
// later one), and the InputSystem turns them into phases exactly as it does for a device.
#include "engine/input/input_backend.h"
#include "engine/input/simulated_sensors.h"

#include <cstdint>
#include <vector>

namespace eng {

class ScriptedInput final : public IInputBackend {
 public:
  ScriptedInput();

  // Raw events, delivered `afterFrames` frames from the next one (0: the next frame).
  void touchDown(int finger, Vec2 px, int afterFrames = 0);
  void touchMove(int finger, Vec2 px, int afterFrames = 0);
  void touchUp(int finger, int afterFrames = 0);
  void cancel(int finger, int afterFrames = 0);
  void mouseMove(Vec2 px, int afterFrames = 0);
  void mouseDown(int button, Vec2 px, int afterFrames = 0);
  void mouseUp(int button, Vec2 px, int afterFrames = 0);
  void scroll(Vec2 delta, int afterFrames = 0);
  void keyDown(KeyCode key, int afterFrames = 0);
  void keyUp(KeyCode key, int afterFrames = 0);
  // Down on the next frame, up on the one after.
  void key(KeyCode key);

  // Gestures spread over frames. They return the number of frames until the last event.
  // tap: Began on the next frame, Ended `holdFrames` later (0 lets the system split it).
  int tap(Vec2 px, int finger = 0, int holdFrames = 1);
  // Held still for `frames` frames, then released.
  int hold(Vec2 px, int frames, int finger = 0);
  // Down at `from`, `frames` evenly spaced moves ending at `to`, then up.
  int swipe(Vec2 from, Vec2 to, int frames, int finger = 0);
  // Like swipe but stays down at `to` (release it later with touchUp).
  int drag(Vec2 from, Vec2 to, int frames, int finger = 0);

  // Sensors: the reading holds until changed.
  void setAcceleration(Vec3 g) { sensors_.setTilt(g); }
  void setHeading(float degrees) { sensors_.setHeading(degrees); }
  void shake(double seconds) { sensors_.shake(seconds); }
  SimulatedSensors& sensors() { return sensors_; }

  void setTouchSupported(bool on) { touchSupported_ = on; }
  void setMousePresent(bool on) { mousePresent_ = on; }

  // True while queued events wait for a later frame.
  bool pending() const { return !queue_.empty(); }

  void poll(double dt, std::vector<InputEvent>& events, SensorState& sensors) override;
  bool touchSupported() const override { return touchSupported_; }
  bool mousePresent() const override { return mousePresent_; }

 private:
  struct Scheduled {
    uint64_t frame;
    InputEvent event;
  };
  void push(int afterFrames, InputEvent e);

  std::vector<Scheduled> queue_;  // sorted by frame, stable for equal frames
  uint64_t frame_ = 0;            // polls so far
  SimulatedSensors sensors_;
  bool touchSupported_ = true;
  bool mousePresent_ = false;
};

}  // namespace eng
