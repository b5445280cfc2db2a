#pragma once
// The main loop around an Engine. Headless: fixed frame time, no sleeping. Windowed: pumps the
// window's events, follows resizes, pauses when minimised, quits when the window closes, and
// paces frames to the target rate (vsync off then) or to vsync. Scripts, reports, recordings and
// the final screenshot are handled here for both.
//
// The engine knows nothing of the game: the program passes a boot function that builds it.
#include "engine/runtime/engine.h"

#include <functional>
#include <memory>
#include <string>

namespace eng {

class IAppWindow;
class InputRecorder;

struct RunOptions {
  std::string scriptPath;
  long frames = -1;            // stop after this many frames in all (-1: no limit)
  std::string reportPath;
  std::string recordPath;      // windowed runs
  std::string screenshotPath;  // after the last frame
};

using BootFn = std::function<void(Engine&)>;

class Application {
 public:
  // Frames a headless run makes when given neither a script nor a frame count.
  static constexpr long kDefaultHeadlessFrames = 300;

  explicit Application(EngineConfig config);
  ~Application();

  Engine& engine() { return *engine_; }

  // Windowed runs: the window (not owned) and its device input, before run().
  void attachWindow(IAppWindow* window, std::unique_ptr<IInputBackend> input);

  // Boots, runs until the script ends, the frame limit, quit or the window closing, then quits
  // and writes what was asked. Returns the exit status (1 when boot or the script failed).
  int run(const RunOptions& options, const BootFn& boot);

 private:
  bool frame();  // one frame; false when the run must stop
  void pace();
  bool finish(const RunOptions& options, int& status);

  std::unique_ptr<Engine> engine_;
  IAppWindow* window_ = nullptr;
  InputRecorder* recorder_ = nullptr;  // owned by the engine's input
  std::unique_ptr<IInputBackend> pendingInput_;
  long frameLimit_ = -1;
  double nextFrame_ = 0;
  bool stop_ = false;
};

}  // namespace eng
