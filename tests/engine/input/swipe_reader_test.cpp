/*
 * Feeds scripted touches through a real InputSystem and checks which swipes SwipeReader reports.
 * SwipeRun advances a fake clock, steps the context and then reads once per frame, passing a gate
 * that says whether swipes are wanted on that frame. The first test covers the measured values and
 * their scaling to reference pixels, the second the pairing of presses and releases when the gate
 * closes, a touch is cancelled or a second finger is down.
 */
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/input/swipe_reader.h"
#include "engine/loop/context.h"
#include "engine/render/components/screen.h"
#include "engine/time/clock.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using eng::Vec2;

// Plays a script frame by frame, reading swipes with a gate that may close on some frames.
struct SwipeRun {
  // The screen size is global, so the old one is saved here and put back by the destructor for the
  // tests that follow.
  SwipeRun(int w, int h) : oldW(eng::Screen::width()), oldH(eng::Screen::height()) {
    eng::Screen::setSize(w, h);
    ctx = std::make_unique<eng::Context>(eng::ContextConfig{&clock, &wall, 1});
    ctx->system<eng::InputSystem>().setBackend(&in);
  }
  ~SwipeRun() { eng::Screen::setSize(oldW, oldH); }
  std::vector<eng::Swipe> run(int frames, const std::function<bool(int)>& open) {
    std::vector<eng::Swipe> out;
    for (int f = 0; f < frames; ++f) {
      // The clock moves before the step, so each frame sees exactly 1/60 s pass and durations can
      // be checked in frames.
      clock.advance(1.0 / 60);
      ctx->step();
      // Called on closed frames too, after the step, so the reader meets the current touches
      // whatever the gate says.
      if (auto s = reader.read(open(f))) out.push_back(*s);
    }
    return out;
  }
  int oldW, oldH;
  eng::FakeClock clock;
  eng::FakeWallClock wall;
  eng::ScriptedInput in;
  // Declared after the clocks and the input it points to, so it is destroyed before them.
  std::unique_ptr<eng::Context> ctx;
  eng::SwipeReader reader;
};

const auto always = [](int) { return true; };

TEST(SwipeReader, ReadsStartEndDurationAndDirectionInReferencePixels) {
  struct Case {
    const char* name;
    int w, h;
    Vec2 from, to;
    // Positions scale by 1080 over the short side of the window: at 540 by 960 the factor is 2 and
    // (250, 150) becomes (500, 300). At 1920 by 1080 the short side is already 1080, so nothing
    // changes.
    Vec2 start, end;  // expected, reference pixels
    eng::SwipeDirection dir;
  };
  const std::vector<Case> cases = {
      {"reference screen, up", 1080, 1920, {500, 300}, {540, 900}, {500, 300}, {540, 900}, eng::SwipeDirection::Up},
      {"half-size window, same gesture on screen", 540, 960, {250, 150}, {270, 450}, {500, 300}, {540, 900},
       eng::SwipeDirection::Up},
      {"landscape window scales by its short side", 1920, 1080, {900, 700}, {300, 650}, {900, 700}, {300, 650},
       eng::SwipeDirection::Left},
      {"down", 1080, 1920, {500, 900}, {520, 200}, {500, 900}, {520, 200}, eng::SwipeDirection::Down},
  };
  for (const auto& c : cases) {
    SwipeRun r(c.w, c.h);
    r.in.swipe(c.from, c.to, 9);  // Began, 9 moves, Ended: 10 frames from press to release
    // The gesture takes 11 frames. The spare ones would reveal a second swipe reported after the
    // release.
    auto swipes = r.run(14, always);
    ASSERT_EQ(swipes.size(), 1u) << c.name;
    const eng::Swipe& s = swipes[0];
    EXPECT_NEAR(s.start.x, c.start.x, 0.01) << c.name;
    EXPECT_NEAR(s.start.y, c.start.y, 0.01) << c.name;
    EXPECT_NEAR(s.end.x, c.end.x, 0.01) << c.name;
    EXPECT_NEAR(s.end.y, c.end.y, 0.01) << c.name;
    EXPECT_NEAR(s.length, (c.end - c.start).length(), 0.01) << c.name;
    EXPECT_EQ(s.direction, c.dir) << c.name;
    EXPECT_NEAR(s.duration, 10.0 / 60, 1e-4) << c.name;
    EXPECT_FALSE(r.reader.tracking()) << c.name;
  }
}

TEST(SwipeReader, APressMadeWhileGatedNeverPairsWithAnOlderStart) {
  struct Case {
    const char* name;
    std::function<void(eng::ScriptedInput&)> script;
    std::function<bool(int)> open;
    int frames;
    // Comparing x alone is enough, since the presses within a case start at different x positions.
    std::vector<float> startsX;  // starts of the swipes read, in order
  };
  const std::vector<Case> cases = {
      // A swipe, then a press during the cool-down released after it: only the first counts.
      {"press in the gate, release after it",
       [](auto& in) {
         in.swipe({100, 100}, {100, 700}, 4);
         // The gate is shut from frame 6 to 15, so this press is not taken as a start. Its release
         // at 20 falls in open frames and must pair neither with it nor with the earlier start at
         // 100.
         in.touchDown(0, {800, 200}, 8);
         in.touchMove(0, {800, 900}, 12);
         in.touchUp(0, 20);
       },
       [](int f) { return f < 6 || f > 15; }, 25, {100}},
      {"the next press after the gate is read with its own start",
       [](auto& in) {
         // Pressed with the gate shut and released with it open, so it gives nothing; the press at
         // 14 then starts afresh from 300.
         in.touchDown(0, {800, 200}, 2);
         in.touchUp(0, 12);
         in.touchDown(0, {300, 100}, 14);
         in.touchMove(0, {300, 800}, 16);
         in.touchUp(0, 18);
       },
       [](int f) { return f > 5; }, 22, {300}},
      {"gate closes between press and release", [](auto& in) { in.swipe({100, 100}, {100, 700}, 6); },
       [](int f) { return f < 3; }, 10, {}},
      {"a cancelled touch is no swipe",
       [](auto& in) {
         in.touchDown(0, {100, 100});
         in.touchMove(0, {100, 600}, 2);
         in.cancel(0, 4);
       },
       always, 8, {}},
      {"a second finger down: a press is taken only alone",
       [](auto& in) {
         // Both fingers land on the same frame, so finger 0 is not alone and its release gives no
         // swipe. Finger 1 lifting last gives none either.
         in.touchDown(1, {900, 900});
         in.touchDown(0, {100, 100});
         in.touchUp(0, 4);
         in.touchUp(1, 6);
       },
       always, 10, {}},
      {"a second finger landing after the press does not stop it",
       [](auto& in) {
         in.touchDown(0, {100, 100});
         in.touchDown(1, {900, 900}, 2);
         in.touchMove(0, {100, 700}, 3);
         in.touchUp(0, 4);
         in.touchUp(1, 6);
       },
       always, 10, {100}},
  };
  for (const auto& c : cases) {
    // A new run for each case, so no half-read press carries over in the reader.
    SwipeRun r(1080, 1920);
    c.script(r.in);
    auto swipes = r.run(c.frames, c.open);
    std::vector<float> starts;
    for (const auto& s : swipes) starts.push_back(s.start.x);
    EXPECT_EQ(starts, c.startsX) << c.name;
  }
}

}  // namespace
