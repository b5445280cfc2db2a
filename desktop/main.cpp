// The calmora program: a window when a display exists, else a headless run.
#include "desktop/app_icons.h"
#include "desktop/boot.h"
#include "desktop/demos.h"
#include "desktop/gallery.h"
#include "desktop/services_setup.h"
#include "game/ads/views/ads_boot.h"
#include "game/audio/recipes/recipes.h"
#include "game/toys/toys.h"
#include "desktop/desktop_window.h"
#include "engine/backends/gl/gl_render_backend.h"
#include "engine/backends/sdl/sdl_audio_backend.h"
#include "engine/backends/sdl/sdl_input.h"
#include "engine/backends/sdl/sdl_window.h"
#include "engine/core/log.h"
#include "engine/platform/desktop_platform.h"
#include "engine/render/components/device_overlay.h"
#include "engine/runtime/application.h"
#include "engine/runtime/command_line.h"
#include "engine/runtime/demo_registry.h"
#include "engine/runtime/engine.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/storage/persistent_path.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <stdexcept>

namespace {

// Options the game adds to the engine's.
std::vector<eng::ExtraOption> gameOptions() {
  // The second field says whether the option takes a value: --demo does, --version does not. The
  // same table feeds the parser and the help text, so a new option added here reaches both.
  return {
      {"--demo", true, "build an engine or game gallery instead of the game (ui, gallery, sounds, touch, ...)"},
      {"--services", true, "none (offline), or the address of services already running; default: start them here"},
      {"--config", true, "KEY=FILE: the local services serve FILE as remote document KEY (repeatable)"},
      {"--ads", true, "the local test ad networks: fill=0.9,latency=0.5 (also init, countdown, rewarded, seed, close)"},
      {"--fast-start", false, "benchmarks: the hub's loading waits take no time"},
      {"--show-fps", false, "show the frame rate in the top-right corner"},
      {"--version", false, "print the version and exit"},
      {"--app-icons", true, "DIR: paint the program's icon into DIR/<N>x<N>/apps/calmora.png, then exit"},
      {"--list-toys", false, "print the registered toys (id, tab, name) and exit"},
      {"--contact-sheet", true, "PNG: read \"ID PATH\" lines of toy screenshots and write their sheet, then exit"},
  };
}

// The game, or the gallery asked for with --demo.
calmora::GameServices* gServices = nullptr;

// Chooses what the engine runs but builds nothing yet: the returned function is called once the
// application has an engine. It captures copies of the options or the demo name, so it does not
// depend on the command line staying alive.
eng::BootFn bootFor(const eng::CommandLine& cl) {
  if (!cl.has("--demo")) {
    calmora::BootOptions options;
    options.fastStart = cl.has("--fast-start");
    options.showFps = cl.has("--show-fps");
    return [options](eng::Engine& engine) {
      // Comes before the game boots, because this call also hands the platform to the SDK, which
      // the hub needs. The pointer is set by main once the services have started.
      if (gServices) gServices->registerScriptCommands(engine);
      calmora::registerToys();
      calmora::bootGame(engine, options);
    };
  }
  std::string name = cl.value("--demo");
  return [name](eng::Engine& engine) {
    std::string error;
    auto& root = engine.world().createObject("Demo");
    // main has already turned away unknown names, so a failure here comes from the build itself.
    // Quitting ends the run instead of leaving an empty scene on show.
    if (!eng::buildDemo(name, root, error)) {
      eng::log::error("{}", error);
      engine.quit();
    }
  };
}

// Looks at the environment alone and opens nothing. A set but empty variable counts as missing. A
// true answer is no promise of a window, which is why the windowed path can still fall back to a
// headless run.
bool displayAvailable() {
  for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* v = std::getenv(var);
    if (v && *v) return true;
  }
  return false;
}

// Headless runs log the addresses they would open instead of starting a browser.
std::unique_ptr<eng::DesktopPlatform> makePlatform(const eng::CommandLine& cl, bool headless) {
  // Collects the platform's settings and callbacks. The engine does not exist yet at this point,
  // so the callbacks must find what they need when they are called.
  eng::DesktopPlatformOptions o;
  o.dataFolder = cl.engine.dataDir;
  o.appVersion = CALMORA_VERSION;
  o.packageName = "com.calmora.toys";
  o.screen = {cl.engine.width, cl.engine.height, 160.0f, eng::Orientation::Portrait};
  if (headless)
    o.urlLauncher = [](const std::string& url) {
      // The true returned below reports the address as opened, so the game carries on as it would
      // after a real launch.
      eng::log::info("Open URL (headless, not opened): {}", url);
      return true;
    };
  o.onToast = [](std::string_view text) { eng::overlay::showToast(text); };
  // Scales an amplitude of 0 to 255 down to 0 to 1: 255 gives 1.0 and 51 gives 0.2.
  o.onHaptic = [](int ms, int amplitude) { eng::overlay::pulseVibration(ms, amplitude / 255.0f); };
  // Lets a tester see the game's answer to a refused camera permission.
  const char* refuse = std::getenv("CALMORA_REFUSE_CAMERA");
  // Unset, empty and "0" all leave permissions granted; another value, such as "1", refuses them.
  o.grantPermissions = !(refuse && *refuse && std::string(refuse) != "0");
  o.onQuit = [] {
    // Looks the engine up at the moment of quitting, since this platform is made before the
    // application; with no engine the request does nothing.
    if (eng::Engine* e = eng::Engine::current()) e->quit();
  };
  return std::make_unique<eng::DesktopPlatform>(std::move(o));
}

// Also the fallback of the windowed path, so it sets the headless flag itself, before the
// application reads the engine options.
int runHeadless(eng::CommandLine& cl) {
  cl.engine.headless = true;
  // Nobody can press a test ad's close button: it closes a second after the button shows.
  calmora::closeUnwatchedAdsAfter(1);
  auto platform = makePlatform(cl, true);  // outlives the application
  eng::Application app(cl.engine);
  app.engine().setPlatform(platform.get());
  return app.run(cl.run, bootFor(cl));
}

// Opens the window, then the renderer, and falls back to a headless run if either fails. The order
// of the locals matters: they are destroyed in reverse, so the application goes first, then the
// platform, the window adapter, the renderer and the window.
int runWindowed(eng::CommandLine& cl) {
  eng::WindowOptions wo;
  wo.width = cl.engine.width;
  wo.height = cl.engine.height;
  // Vsync paces the frames unless a frame rate was asked for: a target of 0 turns it on, a target
  // of 30 turns it off.
  wo.vsync = cl.engine.targetFps <= 0;
  auto window = eng::SdlWindow::create(wo);
  if (!window) {
    eng::log::warn("No window could be opened; running headless");
    return runHeadless(cl);
  }
  // Follows the window because the GL functions are looked up through SDL, which needs its video
  // side running.
  auto renderer = eng::GlRenderBackend::create(&eng::SdlWindow::getProcAddress);
  if (!renderer) {
    eng::log::warn("The GL renderer could not start; running headless");
    // Closes the window now; otherwise it would stay open, with nothing drawn in it, for the whole
    // headless run.
    window.reset();
    return runHeadless(cl);
  }
  calmora::DesktopWindow appWindow(*window);
  cl.engine.headless = false;
  auto platform = makePlatform(cl, false);
  // The renderer and window outlive the application, whose world holds GPU resources.
  eng::Application app(cl.engine);
  app.engine().setPlatform(platform.get());
  app.engine().setRenderBackend(renderer.get());
  app.engine().setAudioBackend(std::make_unique<eng::audio::SdlAudioBackend>());
  // The adapter is passed by address and stays owned by this function, while the input backend is
  // handed over.
  app.attachWindow(&appWindow, std::make_unique<eng::SdlInputBackend>());
  return app.run(cl.run, bootFor(cl));
}

}  // namespace

// Handles the modes that print or write something and exit, then prepares the data folder and
// services, then runs. Exit code 2 means a bad option or value, 1 means an output could not be
// written, and otherwise the application's own result is returned.
int main(int argc, char** argv) {
  eng::log::init();
  eng::CommandLine cl;
  std::string error;
  calmora::registerDemos();
  calmora::recipes::registerLibrary();
  if (!eng::parseCommandLine(argc, argv, cl, error, gameOptions())) {
    std::fprintf(stderr, "calmora: %s\n", error.c_str());
    return 2;
  }
  if (cl.has("--demo")) {
    auto names = eng::demoNames();
    // Checked before an engine or window exists, so a mistyped name ends at once with the list of
    // known ones.
    if (std::find(names.begin(), names.end(), cl.value("--demo")) == names.end()) {
      std::string known;
      for (auto& n : names) known += " " + n;
      std::fprintf(stderr, "calmora: no demo named '%s'; known:%s\n", cl.value("--demo").c_str(), known.c_str());
      return 2;
    }
  }
  if (cl.help) {
    std::fputs(eng::commandLineHelp(gameOptions()).c_str(), stdout);
    return 0;
  }
  if (cl.has("--version")) {
    std::printf("calmora %s\n", CALMORA_VERSION);
    return 0;
  }
  if (cl.has("--app-icons")) {
    if (!calmora::writeAppIcons(cl.value("--app-icons"), error)) {
      std::fprintf(stderr, "calmora: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  if (cl.has("--list-toys")) {
    calmora::listToys(std::cout);
    return 0;
  }
  if (cl.has("--contact-sheet")) {
    if (!calmora::writeContactSheet(std::cin, cl.value("--contact-sheet"), error)) {
      std::fprintf(stderr, "calmora: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  if (cl.has("--ads") && !calmora::applyAdsOption(cl.value("--ads"), error)) {
    std::fprintf(stderr, "calmora: %s\n", error.c_str());
    return 2;
  }
  // Nobody closes an offscreen or virtual-display window: a screenshot run without a frame count
  // or script stops after the headless default, so it always ends with its picture.
  if (!cl.run.screenshotPath.empty() && cl.run.frames < 0 && cl.run.scriptPath.empty())
    cl.run.frames = eng::Application::kDefaultHeadlessFrames;
  // A folder given on the command line wins; the lookup, with its environment variable, is for
  // runs that named none.
  if (cl.engine.dataDir.empty()) {
    eng::DataFolderOptions folder;
    folder.appName = "Calmora";
    folder.envVar = "CALMORA_DATA_DIR";
    cl.engine.dataDir = eng::PersistentPath::resolve(folder);  // empty on failure: settings in memory
  }
  // The device layer stores its id there before the engine exists.
  if (!cl.engine.dataDir.empty()) eng::files::createDirectories(cl.engine.dataDir);
  // Lives in main's scope so that it outlasts the application: the script commands and the global
  // pointer both refer to it during the run.
  calmora::GameServices services;
  // Galleries start no services, so the global pointer stays null for them.
  if (!cl.has("--demo")) {
    if (!services.start(cl, error)) {
      std::fprintf(stderr, "calmora: %s\n", error.c_str());
      return 2;
    }
    gServices = &services;
  }
  try {
    // A run goes headless when asked to or when no display is announced.
    if (cl.headless || !displayAvailable()) return runHeadless(cl);
    return runWindowed(cl);
  } catch (const std::invalid_argument& e) {
    // An invalid argument thrown during set-up or the run is reported like a bad option; other
    // exceptions are not caught here.
    std::fprintf(stderr, "calmora: %s\n", e.what());
    return 2;
  }
}
