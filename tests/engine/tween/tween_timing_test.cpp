// Start capture, delay, duration 0, loops, eases and time bases.
#include "tests/engine/tween/tween_fixture.h"

#include "engine/core/math/animation_curve.h"
#include "engine/time/time_state.h"

#include <vector>

using namespace eng;

TEST_F(TweenTest, StartValueIsReadAtTheFirstStepAfterTheDelay) {
  Transform& t = object();
  tween::moveX(t, 10, 1).delay(0.5f).ease(Ease::Linear);
  run(0.25);
  EXPECT_EQ(t.position().x, 0) << "nothing is written during the delay";
  t.setPosition({4, 0, 0});  // moved while the tween waits: this is its start
  run(0.5);                  // 0.25 s into the tween
  EXPECT_NEAR(t.position().x, 4 + 6 * 0.25, 1e-4);
  run(0.75);
  EXPECT_EQ(t.position().x, 10);

  // A value set just before creating the tween is its start.
  Transform& u = object("u");
  u.setPosition({2, 0, 0});
  tween::moveX(u, 10, 1).ease(Ease::Linear);
  frame();
  EXPECT_NEAR(u.position().x, 2 + 8 * 0.125, 1e-4);
}

TEST_F(TweenTest, DurationZeroAppliesTheEndAtTheFirstStep) {
  Transform& t = object();
  int completed = 0;
  TweenHandle h = tween::scale(t, 3.0f, 0).onComplete([&] { ++completed; });
  // Even with nothing to wait for, the tween stays active until a frame steps it; creating it must
  // not write or call back.
  EXPECT_TRUE(h.isActive());
  EXPECT_EQ(t.localScale().x, 1) << "nothing happens before the tween pass";
  frame();
  EXPECT_TRUE(exactlyEqual(t.localScale(), Vec3{3, 3, 3}));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(h.isActive());
  h.kill();  // a finished handle stays usable
  h.complete();
  run(1);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, LoopsEndWhereTheirModeLeavesThem) {
  struct Case {
    LoopMode mode;
    int loops;
    float atOneAndAHalf;  // x at 1.5 s, inside the second loop
    float end;
  };
  // At 1.5 s the second loop is half done. Restart is at 5 on its way up and Yoyo at 5 on its way
  // back, while Incremental starts its second loop from 10 and so is at 15. Yoyo's end depends on
  // the count: two loops finish at the start, three at the target.
  const Case cases[] = {
      {LoopMode::Restart, 2, 5, 10},
      {LoopMode::Yoyo, 2, 5, 0},
      {LoopMode::Yoyo, 3, 5, 10},
      {LoopMode::Incremental, 2, 15, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << " loops " << c.loops);
    Transform& t = object();
    int completed = 0;
    TweenHandle h = tween::moveX(t, 10, 1).ease(Ease::Linear).loops(c.loops, c.mode).onComplete([&] { ++completed; });
    run(1.5);
    EXPECT_NEAR(t.position().x, c.atOneAndAHalf, 1e-4);
    // Stops exactly at the end of the last loop: 0.5 s more for two loops, 1.5 s for three.
    run(c.loops - 1.5);
    EXPECT_EQ(t.position().x, c.end);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(h.isActive());
  }
  // Endless loops never complete.
  Transform& t = object();
  TweenHandle endless = tween::moveX(t, 1, 0.5f).loops(-1, LoopMode::Yoyo);
  run(10);
  EXPECT_TRUE(endless.isActive());
  EXPECT_EQ(t.position().x, 0) << "an even number of yoyo halves is back at the start";
}

TEST_F(TweenTest, RelativeAndFromOptionsChooseStartAndEnd) {
  Transform& a = object("a", {2, 0, 0});
  Transform& b = object("b", {2, 0, 0});
  // relative() makes 3 an offset, so a goes from 2 to 5. from() swaps the ends: b starts at 10 and
  // returns to the 2 it had.
  tween::moveX(a, 3, 1).relative().ease(Ease::Linear);
  tween::moveX(b, 10, 1).from().ease(Ease::Linear);
  frame();
  EXPECT_NEAR(a.position().x, 2 + 3 * 0.125f, 1e-4);
  EXPECT_NEAR(b.position().x, 10 - 8 * 0.125f, 1e-4);
  run(0.875);
  EXPECT_EQ(a.position().x, 5);
  EXPECT_EQ(b.position().x, 2);

  // A relative turn is taken as given, past 180, rather than the short way.
  Transform& spinner = object("spinner");
  tween::rotateLocal(spinner, Vec3{0, 0, 270}, 1).relative().ease(Ease::Linear);
  // 270 taken the short way would be a turn of -90, with its middle at 315 instead of 135.
  run(0.5);
  EXPECT_NEAR(spinner.localEulerAngles().z, 135, 1e-3);
}

TEST_F(TweenTest, CurveEaseIsReadOverTheCurvesOwnTimeRange) {
  // Up and back over curve time 0..2, stretched over a 1 s tween.
  AnimationCurve upAndBack({{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 0}});
  Transform& t = object();
  // The curve's value takes the place of the ease, and its time 2 falls on the tween's end: 0.25 s
  // reads curve time 0.5, halfway up the first flat-ended rise, hence 5. The curve ends at 0, so
  // the tween ends at its start and not at 10.
  tween::moveX(t, 10, 1).curve(upAndBack);
  run(0.25);
  EXPECT_NEAR(t.position().x, 5, 1e-4);
  run(0.25);
  EXPECT_NEAR(t.position().x, 10, 1e-4);
  run(0.5);
  EXPECT_NEAR(t.position().x, 0, 1e-4);
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensOnly) {
  Transform& scaled = object("scaled");
  Transform& unscaled = object("unscaled");
  tween::moveX(scaled, 10, 1).ease(Ease::Linear);
  tween::moveX(unscaled, 10, 1).ease(Ease::Linear).unscaled();
  Time::setTimeScale(0);
  run(0.5);
  EXPECT_EQ(scaled.position().x, 0);
  EXPECT_NEAR(unscaled.position().x, 5, 1e-4);
  Time::setTimeScale(1);
  // scaled makes no progress while frozen, so this half second is its first and it is at 5 where
  // unscaled finishes.
  run(0.5);
  EXPECT_NEAR(scaled.position().x, 5, 1e-4);
  EXPECT_EQ(unscaled.position().x, 10);
}

TEST_F(TweenTest, GenericTweensDriveAnyValueThroughGetterAndSetter) {
  Color color = Color::clear();
  Vec2 anchored{100, 0};
  std::vector<float> written;
  tween::to([&] { return color; }, [&](Color c) { color = c; }, Color::white(), 0.5f);
  tween::to([&] { return anchored; }, [&](Vec2 v) { anchored = v; }, Vec2{0, 50}, 0.5f).ease(Ease::Linear);
  // One write per frame gives four in 0.5 s. The first is already 1/8 s in, so written[1] is the
  // value at half the duration.
  tween::value(0, 1, 0.5f, [&](float v) { written.push_back(v); }).ease(Ease::OutCirc);
  run(0.25);
  EXPECT_NEAR(anchored.x, 50, 1e-4);
  EXPECT_NEAR(anchored.y, 25, 1e-4);
  EXPECT_GT(color.a, 0.5f) << "the default ease is front-loaded";
  run(0.25);
  EXPECT_EQ(color, Color::white());
  ASSERT_EQ(written.size(), 4u);
  EXPECT_NEAR(written[1], evaluateEase(Ease::OutCirc, 0.5f), 1e-5);
  EXPECT_EQ(written.back(), 1);
}
