/*
 * Runs whole scripts through a headless app and checks what they leave behind: exit code, message,
 * frame count, log text and the touches a probe recorded for each frame. Lines run in order until
 * the end, a quit or the first failure. Commands that take time step the app themselves, so frame
 * numbers can be asserted exactly. The later tests plug in what a host can supply: a click
 * resolver, extra commands and a screenshot hook.
 */
#include "engine/input/click_targets.h"
#include "engine/testing/headless_app.h"
#include "engine/time/time_state.h"
#include "tests/engine/runtime/probe.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using eng::testing::HeadlessApp;

eng::testing::HeadlessConfig smallScreen() {
  eng::testing::HeadlessConfig c;
  // Round sizes make the scripts' 0..1 coordinates easy to check in pixels: 0.25 of 1000 is x 250,
  // 0.75 of 2000 is y 1500.
  c.screen = {1000, 2000};
  return c;
}

TEST(ScriptRunner, PassingScriptWithWaitsTapsAndExpectLogExitsZero) {
  HeadlessApp app(smallScreen());
  auto& probe = probe::add(app.world());
  eng::ScriptResult r = app.runScript(
      "# a comment line\n"
      "wait 0.5   # half a second at 60 fps\n"
      "tap 0.25 0.75\n"
      "expect-log Touch began at 250 1500\n"
      "expect-log Touch ended at 250 1500\n"
      "\n"
      "key back\n"
      "expect-log Back pressed\n",
      "pass.txt");
  EXPECT_EQ(r.exitCode, 0) << r.message;
  // The wait takes 0.5 s * 60 = 30 frames, the tap two and the back key two. Comments, blank lines
  // and expect-log run no frames.
  EXPECT_EQ(app.frame(), 30 + 2 + 2);
  // The tap is a Began frame then an Ended frame, through the ordinary input path.
  EXPECT_EQ(probe.frames[30], "B0@250,1500 ");
  EXPECT_EQ(probe.frames[31], "E0@250,1500 ");
}

TEST(ScriptRunner, ErrorsEndTheRunNamingTheLine) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"frames 2\nexpect-log Nobody said this\nframes 5\n", "s.txt:2: expect-log: no log line contains 'Nobody said this'"},
      {"wait 0.1\n\n# note\njump 3\n", "s.txt:4: unknown command 'jump'"},
      {"tap 0.5 abc\n", "s.txt:1: tap: 'abc' is not a number"},
      {"tap 0.5 1.5\n", "s.txt:1: tap: the point (0.5, 1.5) is outside the viewport (0..1)"},
      {"frames\n", "s.txt:1: frames: expects 1 argument, got 0"},
      {"release 2\n", "s.txt:1: release: finger 2 is not down"},
      {"key nokey\n", "s.txt:1: key: unknown key 'nokey'"},
      // The engine brings the UI's resolver, which names why nothing could be pressed.
      {"click PlayButton\n", "s.txt:1: click: no visible, interactable button 'PlayButton': no active button has that name"},
      {"expect-log\n", "s.txt:1: expect-log: needs the text to look for"},
      // A swipe queues all its moves at once; a day-long one would take gigabytes.
      {"swipe 0.1 0.1 0.9 0.9 100000\n", "s.txt:1: swipe: a swipe lasts at most 60 s"},
      // One line cannot run a session for ever.
      {"wait 1e308\n", "s.txt:1: wait: '1e308' is longer than the longest wait, 3600 s"},
      {"shake 86400\n", "s.txt:1: shake: '86400' is longer than the longest wait, 3600 s"},
      {"frames 900000000\n", "s.txt:1: frames: more frames than a line may run, 360000"},
  };
  for (const auto& c : cases) {
    // A new app for each script keeps the fingers, frames and log lines of one case out of the
    // next.
    HeadlessApp app;
    eng::ScriptResult r = app.runScript(c.script, "s.txt");
    EXPECT_EQ(r.exitCode, 1) << c.script;
    EXPECT_EQ(r.message, c.message);
    EXPECT_TRUE(app.logs().contains(c.message)) << "the failure is logged";
  }
}

TEST(ScriptRunner, FailingLineStopsLaterLinesFromRunning) {
  HeadlessApp app;
  eng::ScriptResult r = app.runScript("frames 3\nexpect-log missing\nframes 100\n");
  EXPECT_EQ(r.line, 2);
  EXPECT_EQ(app.frame(), 3);
}

TEST(ScriptRunner, PressMoveReleaseAndSwipeDriveFingers) {
  HeadlessApp app(smallScreen());
  auto& probe = probe::add(app.world());
  eng::ScriptResult r = app.runScript(
      "press 1 0.1 0.1\n"
      "frames 2\n"
      "move 1 0.2 0.1\n"
      "frames 1\n"
      "release 1\n"
      "frames 1\n"
      "swipe 0.0 0.5 1.0 0.5 0.05\n");  // 3 frames of movement at 60 fps
  ASSERT_EQ(r.exitCode, 0) << r.message;
  // press, move and release only queue their touch; the frames line after them delivers it, and a
  // finger held without news reports S. The swipe steps its own frames: a begin at 0, three moves
  // a third of the width apart (0.05 s * 60 = 3), then an end at the last point.
  const std::vector<std::string> expected = {"B1@100,200 ", "S1@100,200 ", "M1@200,200 ", "E1@200,200 ",
                                             "B0@0,1000 ",  "M0@333,1000 ", "M0@667,1000 ", "M0@1000,1000 ",
                                             "E0@1000,1000 "};
  EXPECT_EQ(probe.frames, expected);
}

TEST(ScriptRunner, WaitUsesRealTimeAndClockMovesOnlyTheWallClock) {
  HeadlessApp app({.frameDt = 0.1, .localNow = "2024-03-01T23:59:00"});
  eng::Time::setTimeScale(0);
  const double wallBefore = eng::Time::utcNow();
  eng::ScriptResult r = app.runScript("wait 1\nclock +86400\n");
  ASSERT_EQ(r.exitCode, 0) << r.message;
  EXPECT_EQ(app.frame(), 10);  // a frozen game clock does not stall the wait
  EXPECT_EQ(eng::Time::time(), 0);
  // Exactly the day added by the clock command: had the ten waited frames moved the wall clock
  // too, the difference would be 86401.
  EXPECT_DOUBLE_EQ(eng::Time::utcNow() - wallBefore, 86400);
}

TEST(ScriptRunner, QuitEndsTheScriptAndTellsComponents) {
  HeadlessApp app;
  auto& probe = probe::add(app.world());
  eng::ScriptResult r = app.runScript("frames 1\nquit\nframes 50\n");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(r.quit);
  EXPECT_EQ(probe.quits, 1);
  // quit ends the script as a success and runs no frame of its own, so only the one frame before
  // it counts.
  EXPECT_EQ(app.frame(), 1);
}

// A hit fills px with the point to press, in pixels; a miss fills why, which the runner puts at
// the end of its message.
struct FakeButtons : eng::IClickResolver {
  bool locate(std::string_view name, eng::Vec2& px, std::string& why) override {
    if (name == "Play") {
      px = {300, 400};
      return true;
    }
    why = "it is hidden";
    return false;
  }
};

TEST(ScriptRunner, ClickPressesTheResolvedButtonOrSaysWhyNot) {
  HeadlessApp app;
  FakeButtons buttons;
  app.context().system<eng::ClickTargets>().setResolver(&buttons);
  probe::add(app.world());
  eng::ScriptResult ok = app.runScript("click Play\nexpect-log Touch ended at 300 400\n");
  EXPECT_EQ(ok.exitCode, 0) << ok.message;
  // The name is the rest of the line, so it may contain spaces.
  eng::ScriptResult bad = app.runScript("click Settings Button\n", "c.txt");
  EXPECT_EQ(bad.message, "c.txt:1: click: no visible, interactable button 'Settings Button': it is hidden");
}

TEST(ScriptRunner, GameCommandsAndScreenshotHook) {
  HeadlessApp app;
  int score = 0;
  app.engine().scriptCommands().registerCommand("add-score", [&](eng::ScriptCall& c) {
    c.expectArgs(1, 1);
    // The handler gives only the reason; script, line and command are put in front of it, as for
    // built-in commands.
    if (c.integer(0) < 0) c.fail("no negative scores");
    score += c.integer(0);
  });
  std::string shot;
  // Returning true means the picture was taken; on false, the text left in the second parameter
  // becomes the reason in the message.
  app.engine().setScreenshotHook([&](const std::string& path, std::string&) {
    shot = path;
    return true;
  });
  eng::ScriptResult r = app.runScript("add-score 5\nadd-score 7\nscreenshot out/shot one.png\n");
  EXPECT_EQ(r.exitCode, 0) << r.message;
  EXPECT_EQ(score, 12);
  EXPECT_EQ(shot, "out/shot one.png");

  eng::ScriptResult bad = app.runScript("add-score -1\n", "g.txt");
  EXPECT_EQ(bad.message, "g.txt:1: add-score: no negative scores");
  app.engine().setScreenshotHook([](const std::string&, std::string& error) {
    error = "the GPU is asleep";
    return false;
  });
  EXPECT_EQ(app.runScript("screenshot x.png\n", "g.txt").message, "g.txt:1: screenshot: the GPU is asleep");
}

TEST(ScriptRunner, HeadlessScreenshotComesFromTheNullRenderer) {
  HeadlessApp app({.screen = {8, 16}});
  auto file = std::filesystem::temp_directory_path() / "calmora_runtime_shot.png";
  // A picture left by an earlier run would let the exists check pass without a screenshot.
  std::filesystem::remove(file);
  eng::ScriptResult r = app.runScript("frames 1\nscreenshot " + file.string() + "\n");
  EXPECT_EQ(r.exitCode, 0) << r.message;
  EXPECT_TRUE(std::filesystem::exists(file));
  std::filesystem::remove(file);
}

}  // namespace
