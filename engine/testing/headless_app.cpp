/*
 * Builds a headless engine from a test's configuration and moves it on frame by frame. runFor(),
 * runUntil() and scripts all go through step(), so background jobs are finished after every frame
 * whichever way a test advances.
 */
#include "engine/testing/headless_app.h"

#include "engine/loop/background_jobs.h"

#include <cmath>

namespace eng::testing {

HeadlessApp::HeadlessApp(HeadlessConfig config) : config_(std::move(config)) {
  log::init();
  // Cleared before the engine is built, so lines logged during its construction stay readable.
  log::capture().clear();  // each app reads only its own lines
  EngineConfig ec;
  ec.headless = true;
  ec.width = config_.screen.width;
  ec.height = config_.screen.height;
  ec.frameDt = config_.frameDt;
  ec.seed = config_.seed;
  ec.dataDir = config_.dataDir;
  ec.now = config_.localNow;
  ec.utcOffsetMinutes = config_.utcOffsetMinutes;
  ec.fixedDt = config_.fixedDt;
  engine_ = std::make_unique<Engine>(std::move(ec));
}

HeadlessApp::~HeadlessApp() = default;

void HeadlessApp::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    engine_->step();
    // Background work lands at the end of the frame that queued it, so a test sees the same
    // frames on any machine.
    if (auto* jobs = engine_->context().findSystem<BackgroundJobs>(); jobs && jobs->busy()) jobs->finishAll();
  }
}

void HeadlessApp::runFor(double seconds) {
  // Rounds up, but the small subtraction keeps a quotient just above 6 from becoming 7 frames; 6.6
  // still gives 7.
  long n = std::lround(std::ceil(seconds / config_.frameDt - 1e-6));
  step(n < 1 ? 1 : static_cast<int>(n));
}

bool HeadlessApp::runUntil(const std::function<bool()>& pred, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (pred()) return true;
    step();
  }
  // Checks once more after the last frame, so with maxFrames 0 the predicate still runs once.
  return pred();
}

Vec2 HeadlessApp::pixels(float x, float y) const {
  return {x * static_cast<float>(engine_->width()), y * static_cast<float>(engine_->height())};
}

ScriptResult HeadlessApp::runScript(std::string text, std::string name) {
  // The callback runs one full frame, then reports whether the engine is still going.
  ScriptRunner runner(*engine_, [this] {
    step();
    return !engine_->quitting();
  });
  runner.loadText(std::move(text), std::move(name));
  return runner.run();
}

}  // namespace eng::testing
