#pragma once
// A whole engine for GoogleTest: fixed frame time, fake clocks, scripted input, log capture.
//
//   eng::testing::HeadlessApp app({.frameDt = 1.0 / 60, .seed = 1, .dataDir = tmp,
//                                  .localNow = "2024-03-01T23:59:00", .utcOffsetMinutes = 420,
//                                  .screen = {1080, 1920}});
//   app.input().tap({540, 960});
//   app.step(2);
//   EXPECT_TRUE(app.logs().contains("Popped"));
#include "engine/core/log.h"
#include "engine/input/scripted_input.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/script_runner.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace eng::testing {

struct ScreenSize {
  int width = 1080;
  int height = 1920;
};

struct HeadlessConfig {
  double frameDt = 1.0 / 60;
  uint64_t seed = 1;
  std::filesystem::path dataDir{};  // empty: settings in memory
  std::string localNow{};           // local wall clock at start; empty: a fixed date
  int utcOffsetMinutes = 0;
  ScreenSize screen{};
  float fixedDt = 0.02f;
};

class HeadlessApp {
 public:
  explicit HeadlessApp(HeadlessConfig config = {});
  ~HeadlessApp();
  HeadlessApp(const HeadlessApp&) = delete;
  HeadlessApp& operator=(const HeadlessApp&) = delete;

  Engine& engine() { return *engine_; }
  Context& context() { return engine_->context(); }
  World& world() { return engine_->world(); }

  // Calls fn (which builds the scene) without running a frame.
  void boot(const std::function<void(Engine&)>& fn) { fn(*engine_); }

  void step(int frames = 1);
  // Frames covering `seconds` of frame time (at least one).
  void runFor(double seconds);
  // Steps until pred() holds, checking before each frame; false if it never did in maxFrames.
  bool runUntil(const std::function<bool()>& pred, int maxFrames);
  int64_t frame() const { return engine_->context().time().frameCount; }

  ScriptedInput& input() { return engine_->scriptedInput(); }
  // Viewport units (0..1, bottom-left) to screen pixels.
  Vec2 pixels(float x, float y) const;

  FakeClock& clock() { return engine_->clock(); }
  FakeWallClock& wall() { return *engine_->fakeWallClock(); }
  void advanceWall(double seconds) { wall().advance(seconds); }

  void pause() { engine_->pause(); }
  void resume() { engine_->resume(); }
  void quit() { engine_->quit(); }

  log::Capture& logs() { return log::capture(); }

  // Runs a script against this app (see ScriptRunner).
  ScriptResult runScript(std::string text, std::string name = "script");

 private:
  HeadlessConfig config_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace eng::testing
