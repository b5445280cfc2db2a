#pragma once
// The SDL window as the runtime's main loop sees it.
#include "engine/backends/sdl/sdl_window.h"
#include "engine/runtime/app_window.h"

namespace calmora {

class DesktopWindow final : public eng::IAppWindow {
 public:
  explicit DesktopWindow(eng::SdlWindow& window) : window_(window) {}
  void drawableSize(int& width, int& height) const override {
    eng::PixelSize s = window_.drawableSize();
    width = s.width;
    height = s.height;
  }
  bool setVsync(bool on) override { return window_.setVsync(on); }
  void present() override { window_.swap(); }

 private:
  eng::SdlWindow& window_;
};

}  // namespace calmora
