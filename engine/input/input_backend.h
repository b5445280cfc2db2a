#pragma once
// Where raw input comes from: a device (SDL) or a script. The InputSystem turns what a backend
// delivers into the per-frame snapshot, so every backend gets the same phases and pointer rules.
#include "engine/input/input_event.h"

#include <vector>

namespace eng {

// Application-level events that arrive with the device events (windowed runs).
struct PlatformEvents {
  bool quit = false;           // window closed or the OS asked us to stop
  bool resized = false;
  int width = 0, height = 0;   // new size in pixels when resized
  bool suspend = false;        // minimised or sent to the background
  bool resume = false;         // back in the foreground
};

class IInputBackend {
 public:
  virtual ~IInputBackend() = default;
  // Appends the events since the previous call, in arrival order, and updates the sensors.
  // Called once per frame at the input phase; dt is the frame's unscaled time.
  virtual void poll(double dt, std::vector<InputEvent>& events, SensorState& sensors) = 0;
  // Reads the OS queue before a frame, keeping device events for poll(). Backends without an
  // OS queue have nothing to do.
  virtual void pumpPlatformEvents(PlatformEvents&) {}
  virtual bool touchSupported() const { return true; }
  virtual bool mousePresent() const { return false; }
  // The screen size changed: backends that convert coordinates need it.
  virtual void setScreenSize(int /*width*/, int /*height*/) {}
};

}  // namespace eng
