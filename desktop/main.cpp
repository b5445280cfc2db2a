// The calmora program: a window when a display exists, else a headless run.
#include "desktop/boot.h"
#include "desktop/desktop_window.h"
#include "engine/backends/gl/gl_render_backend.h"
#include "engine/backends/sdl/sdl_audio_backend.h"
#include "engine/backends/sdl/sdl_input.h"
#include "engine/backends/sdl/sdl_window.h"
#include "engine/core/log.h"
#include "engine/runtime/application.h"
#include "engine/runtime/command_line.h"
#include "engine/storage/persistent_path.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

bool displayAvailable() {
  for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* v = std::getenv(var);
    if (v && *v) return true;
  }
  return false;
}

int runHeadless(eng::CommandLine& cl) {
  cl.engine.headless = true;
  eng::Application app(cl.engine);
  return app.run(cl.run, calmora::bootGame);
}

int runWindowed(eng::CommandLine& cl) {
  eng::WindowOptions wo;
  wo.width = cl.engine.width;
  wo.height = cl.engine.height;
  wo.vsync = cl.engine.targetFps <= 0;
  auto window = eng::SdlWindow::create(wo);
  if (!window) {
    eng::log::warn("No window could be opened; running headless");
    return runHeadless(cl);
  }
  auto renderer = eng::GlRenderBackend::create(&eng::SdlWindow::getProcAddress);
  if (!renderer) {
    eng::log::warn("The GL renderer could not start; running headless");
    window.reset();
    return runHeadless(cl);
  }
  calmora::DesktopWindow appWindow(*window);
  cl.engine.headless = false;
  // The renderer and window outlive the application, whose world holds GPU resources.
  eng::Application app(cl.engine);
  app.engine().setRenderBackend(renderer.get());
  app.engine().setAudioBackend(std::make_unique<eng::audio::SdlAudioBackend>());
  app.attachWindow(&appWindow, std::make_unique<eng::SdlInputBackend>());
  return app.run(cl.run, calmora::bootGame);
}

}  // namespace

int main(int argc, char** argv) {
  eng::log::init();
  eng::CommandLine cl;
  std::string error;
  if (!eng::parseCommandLine(argc, argv, cl, error)) {
    std::fprintf(stderr, "calmora: %s\n", error.c_str());
    return 2;
  }
  if (cl.help) {
    std::fputs(eng::commandLineHelp().c_str(), stdout);
    return 0;
  }
  if (cl.engine.dataDir.empty()) {
    eng::DataFolderOptions folder;
    folder.appName = "Calmora";
    folder.envVar = "CALMORA_DATA_DIR";
    cl.engine.dataDir = eng::PersistentPath::resolve(folder);  // empty on failure: settings in memory
  }
  try {
    if (cl.headless || !displayAvailable()) return runHeadless(cl);
    return runWindowed(cl);
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "calmora: %s\n", e.what());
    return 2;
  }
}
