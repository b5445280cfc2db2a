#pragma once
// SDL2 window with an OpenGL 3.3 core (or GLES 3.0) context. SDL headers stay in the .cpp.
#include <memory>
#include <string>

namespace eng {

struct WindowOptions {
  std::string title = "Calmora";
  int width = 720;
  int height = 1280;
  bool resizable = true;
  bool hidden = false;      // offscreen rendering and tests
  bool highDpi = true;
  bool vsync = true;
  bool preferGles = false;  // try GLES 3.0 first (mobile); desktop GL 3.3 is the fallback, and vice versa
};

struct PixelSize {
  int width = 0;
  int height = 0;
};

class SdlWindow {
 public:
  // Null (reason logged) when no window or GL context can be made.
  static std::unique_ptr<SdlWindow> create(const WindowOptions& options = {});
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  PixelSize size() const;          // window units
  PixelSize drawableSize() const;  // framebuffer pixels (differs on high-DPI screens)
  bool setVsync(bool on);          // false when the driver refuses
  bool vsync() const { return vsync_; }
  void swap();
  void makeCurrent();
  void setTitle(const std::string& title);
  bool gles() const { return gles_; }
  // The SDL_Window*, for input code that needs it.
  void* nativeHandle() const { return window_; }
  unsigned windowId() const;

  // GL entry point lookup for the GL backend (valid while a context is current).
  static void* getProcAddress(const char* name);

 private:
  SdlWindow() = default;
  void* window_ = nullptr;   // SDL_Window*
  void* context_ = nullptr;  // SDL_GLContext
  bool vsync_ = false;
  bool gles_ = false;
};

}  // namespace eng
