#pragma once
// The window as the main loop needs it. The desktop program adapts its SDL window to this, so
// the runtime itself stays free of SDL.
namespace eng {

class IAppWindow {
 public:
  virtual ~IAppWindow() = default;
  virtual void drawableSize(int& width, int& height) const = 0;
  // False when the driver refuses.
  virtual bool setVsync(bool on) = 0;
  // Shows the frame the renderer just finished.
  virtual void present() = 0;
};

}  // namespace eng
