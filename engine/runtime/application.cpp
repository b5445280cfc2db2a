/*
 * Drives an Engine from boot to exit. run() hands the waiting input to the engine, boots the game,
 * then lets a script or a plain loop call frame() until something sets stop_ or the frame limit is
 * reached, and ends in finish(), which writes the requested outputs. Both drivers share frame(),
 * so window events, pausing and pacing work the same with and without a script. attachWindow() has
 * to come before run(), which chooses windowed or headless behaviour by whether window_ is set.
 */
#include "engine/runtime/application.h"

#include "engine/core/log.h"
#include "engine/runtime/app_window.h"
#include "engine/runtime/idle_pacer.h"
#include "engine/runtime/input_recorder.h"
#include "engine/runtime/report.h"
#include "engine/runtime/script_runner.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace eng {
namespace {
// Steady time, so a change of the system's date or time can't stretch or cut a frame's wait.
double monotonicSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

Application::Application(EngineConfig config) : engine_(std::make_unique<Engine>(std::move(config))) {}

Application::~Application() = default;

void Application::attachWindow(IAppWindow* window, std::unique_ptr<IInputBackend> input) {
  window_ = window;
  pendingInput_ = std::move(input);
}

bool Application::frame() {
  if (stop_) return false;
  if (window_) {
    PlatformEvents ev;
    engine_->inputBackend().pumpPlatformEvents(ev);
    if (ev.quit) {
      log::info("Window closed");
      stop_ = true;
      return false;
    }
    if (ev.resized) engine_->resize(ev.width, ev.height);
    if (ev.suspend) engine_->pause();
    if (ev.resume) engine_->resume();
    if (engine_->paused()) {
      // In the background: no frames, but keep reading events so we notice coming back.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      // While paused this only advances the engine's clock; present() and pace() are skipped, so
      // the sleep above is what keeps the loop from spinning.
      engine_->step();
      return true;
    }
  }
  engine_->step();
  if (window_) {
    window_->present();
    pace();
  }
  if (engine_->quitting()) stop_ = true;
  if (frameLimit_ >= 0 && engine_->context().time().frameCount >= frameLimit_) stop_ = true;
  return !stop_;
}

// Sleeps towards evenly spaced deadlines, so the work done in a frame comes off its wait. At 50
// fps the period is 20 ms, and a frame whose work took 12 ms sleeps about 8 ms.
void Application::pace() {
  int fps = engine_->config().targetFps;
  // Resting, the loop sleeps out a longer period even where vsync would pace it.
  if (auto* idle = engine_->context().findSystem<IdlePacer>(); idle && idle->idle())
    fps = fps > 0 ? std::min(fps, idle->idleFps) : idle->idleFps;
  if (fps <= 0) {  // vsync paces us
    // Zero marks that there is no schedule, so the next paced frame starts a fresh one.
    nextFrame_ = 0;
    return;
  }
  const double period = 1.0 / fps;
  double now = monotonicSeconds();
  // A delay of up to one period keeps the schedule and shortens the next wait. Beyond that it
  // restarts from now, so a long stall isn't followed by a burst of frames without sleep.
  if (nextFrame_ == 0 || now - nextFrame_ > period) nextFrame_ = now;  // first frame, or fell behind
  nextFrame_ += period;
  double wait = nextFrame_ - monotonicSeconds();
  if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

int Application::run(const RunOptions& options, const BootFn& boot) {
  frameLimit_ = options.frames;
  if (window_) {
    std::unique_ptr<IInputBackend> input = std::move(pendingInput_);
    if (!options.recordPath.empty() && input) {
      auto rec = std::make_unique<InputRecorder>(std::move(input));
      // Taken before the move, because the engine owns the recorder afterwards; the pointer is
      // good only while the engine keeps this input.
      recorder_ = rec.get();
      input = std::move(rec);
    }
    engine_->setDeviceInput(std::move(input));
    int w = 0, h = 0;
    window_->drawableSize(w, h);
    engine_->resize(w, h);
    const bool vsync = engine_->config().targetFps <= 0;
    window_->setVsync(vsync);  // a refusal is logged by the window
  } else if (!options.recordPath.empty()) {
    log::warn("--record needs a window; nothing will be recorded");
  }

  int status = 0;
  try {
    if (boot) boot(*engine_);
  } catch (const std::exception& e) {
    log::error("Boot failed: {}", e.what());
    return 1;
  }

  if (!options.scriptPath.empty()) {
    ScriptRunner runner(*engine_, [this] { return frame(); });
    std::string error;
    if (!runner.loadFile(options.scriptPath, error)) {
      log::error("{}", error);
      status = 1;
    } else {
      ScriptResult r = runner.run();
      status = r.exitCode;
      if (r.exitCode == 0) log::info("Script {} finished", options.scriptPath);
      if (r.quit) stop_ = true;
    }
    if (status != 0) stop_ = true;
  }
  // Without a script, run to the frame limit (headless: a short default) or until stopped.
  if (!stop_) {
    if (frameLimit_ < 0 && options.scriptPath.empty() && !window_) frameLimit_ = kDefaultHeadlessFrames;
    auto limitReached = [this] {
      return frameLimit_ >= 0 && engine_->context().time().frameCount >= frameLimit_;
    };
    // After a headless script with no frame limit both tests are false, and the run ends with the
    // script instead of looping on without a limit.
    if (frameLimit_ >= 0 || window_)
      while (!limitReached() && frame()) {
      }
  }
  finish(options, status);
  return status;
}

// Takes the screenshot before quitting and writes the recording and report after it. Each output
// is tried even when an earlier one failed.
bool Application::finish(const RunOptions& options, int& status) {
  bool ok = true;
  if (!options.screenshotPath.empty()) {
    std::string error;
    if (engine_->screenshot(options.screenshotPath, error)) {
      log::info("Screenshot written to {}", options.screenshotPath);
    } else {
      log::error("Screenshot: {}", error);
      ok = false;
    }
  }
  engine_->quit();
  if (recorder_) {
    std::string error;
    if (recorder_->save(options.recordPath, error)) log::info("Input recorded to {}", options.recordPath);
    else log::error("{}", error), ok = false;
  }
  if (!options.reportPath.empty()) {
    std::string error;
    if (engine_->report().write(options.reportPath, *engine_, error)) log::info("Report written to {}", options.reportPath);
    else log::error("{}", error), ok = false;
  }
  // A failed output turns success into 1, but a script's own failure status is kept.
  if (!ok && status == 0) status = 1;
  return ok;
}

}  // namespace eng
