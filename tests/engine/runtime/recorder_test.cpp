#include "engine/input/input_system.h"
#include "engine/runtime/input_recorder.h"
#include "engine/testing/headless_app.h"
#include "tests/engine/runtime/probe.h"

#include <gtest/gtest.h>

namespace {

// Records a session from a device stand-in, then replays the recording headless: every frame
// must show the same touches in the same phases at the same pixels.
TEST(InputRecorder, RecordedSessionReplaysFrameForFrame) {
  std::string recording;
  std::vector<std::string> live;
  {
    eng::testing::HeadlessApp app({.screen = {1000, 2000}});
    auto device = std::make_unique<eng::ScriptedInput>();
    eng::ScriptedInput& d = *device;
    auto rec = std::make_unique<eng::InputRecorder>(std::move(device));
    eng::InputRecorder& recorder = *rec;
    app.engine().setDeviceInput(std::move(rec));
    auto& probe = probe::add(app.world());
    app.step(3);
    d.swipe({100, 200}, {400, 800}, 4, 2);
    d.touchDown(0, {500, 500}, 2);
    d.touchUp(0, 2);  // down and up in one frame
    d.keyDown(eng::KeyCode::Escape, 3);
    d.keyUp(eng::KeyCode::Escape, 5);
    d.setAcceleration({0.5f, -0.5f, 0});
    app.step(12);
    d.setHeading(90);
    app.step(2);
    recording = recorder.text();
    live = probe.frames;
  }
  EXPECT_NE(recording.find("press 2 0.100000 0.100000"), std::string::npos) << recording;
  EXPECT_NE(recording.find("key escape down"), std::string::npos) << recording;

  eng::testing::HeadlessApp replay({.screen = {1000, 2000}});
  auto& probe = probe::add(replay.world());
  eng::ScriptResult r = replay.runScript(recording, "rec.txt");
  ASSERT_EQ(r.exitCode, 0) << r.message << "\n" << recording;
  EXPECT_EQ(probe.frames, live);
  EXPECT_FLOAT_EQ(replay.engine().input().acceleration().x, 0.5f);
  EXPECT_EQ(replay.frame(), 17);
}

}  // namespace
