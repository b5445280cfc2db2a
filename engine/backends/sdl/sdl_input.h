#pragma once
// Desktop input through SDL. It reads the SDL event queue for the whole application: device
// events stay here for the next poll(), window and lifecycle events go back to the caller.
//
// SDL's own touch-to-mouse and mouse-to-touch synthesis is switched off; the input system's
// primary-pointer rule replaces it. On desktop the left mouse button acts as a finger, so touch
// toys play with a mouse. Arrow keys (or a gamepad stick) tilt the simulated accelerometer,
// space shakes it, Q and E turn the compass, and Esc is the back key.
#include "engine/input/input_backend.h"
#include "engine/input/simulated_sensors.h"

#include <array>
#include <cstdint>
#include <vector>

union SDL_Event;

namespace eng {

struct SdlInputOptions {
  bool mouseAsTouch = true;
  float maxTiltDegrees = 45;
  float tiltDegreesPerSecond = 180;
  float compassDegreesPerSecond = 90;
  double shakeSeconds = 0.6;
};

class SdlInputBackend final : public IInputBackend {
 public:
  explicit SdlInputBackend(SdlInputOptions options = {});
  ~SdlInputBackend() override;
  SdlInputBackend(const SdlInputBackend&) = delete;
  SdlInputBackend& operator=(const SdlInputBackend&) = delete;

  void pumpPlatformEvents(PlatformEvents& out) override;
  void poll(double dt, std::vector<InputEvent>& events, SensorState& sensors) override;
  bool touchSupported() const override { return true; }
  bool mousePresent() const override { return true; }
  void setScreenSize(int width, int height) override;

  // One SDL event (pumpPlatformEvents feeds them all here).
  void handle(const SDL_Event& e, PlatformEvents& out);

 private:
  static constexpr int kMaxFingers = 16;
  int fingerSlot(int64_t sdlFinger, bool allocate);
  void releaseSlot(int slot) { fingers_[static_cast<std::size_t>(slot)] = kFree; }
  Vec2 fromWindow(int x, int y) const;
  void updateTilt(double dt);

  static constexpr int64_t kFree = INT64_MIN;
  static constexpr int64_t kMouseFinger = INT64_MIN + 1;

  SdlInputOptions options_;
  std::vector<InputEvent> pending_;
  std::array<int64_t, kMaxFingers> fingers_;
  SimulatedSensors sensors_;
  int width_ = 540, height_ = 960;        // drawable pixels
  int windowW_ = 540, windowH_ = 960;     // window units (mouse coordinates)
  bool left_ = false, right_ = false, up_ = false, down_ = false, turnLeft_ = false, turnRight_ = false;
  float stickX_ = 0, stickY_ = 0;
  float roll_ = 0, pitch_ = 0;            // degrees
  void* controller_ = nullptr;            // SDL_GameController*
  bool controllerSubsystem_ = false;
};

}  // namespace eng
