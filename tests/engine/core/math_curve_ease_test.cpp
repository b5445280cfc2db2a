/*
 * Tests keyframed curves and the named easing functions. Curves are checked at and between keys,
 * outside their time range under each wrap setting used here, and while keys are edited, where the
 * index returned reflects time order. Eases are swept for shared endpoint rules and then compared
 * with hand-computed values. The default ease is process-wide state, so the test that changes it
 * also puts it back.
 */
#include <gtest/gtest.h>

#include "engine/core/math/animation_curve.h"
#include "engine/core/math/ease.h"

#include <cmath>

using namespace eng;

TEST(MathCurve, EvaluatesAtKeysAndBetween) {
  // Each key is time, value, in tangent, out tangent.
  AnimationCurve c({{0, 0, 0, 0}, {1, 10, 0, 0}, {3, 4, 0, 0}});
  EXPECT_FLOAT_EQ(c.evaluate(0), 0);
  EXPECT_FLOAT_EQ(c.evaluate(1), 10);
  EXPECT_FLOAT_EQ(c.evaluate(3), 4);
  EXPECT_FLOAT_EQ(c.evaluate(0.5f), 5);  // flat tangents: symmetric S
  EXPECT_FLOAT_EQ(c.evaluate(-1), 0);    // clamp
  EXPECT_FLOAT_EQ(c.evaluate(9), 4);

  AnimationCurve lin = AnimationCurve::linear(0, 0, 2, 1);
  EXPECT_FLOAT_EQ(lin.evaluate(0.5f), 0.25f);
  EXPECT_FLOAT_EQ(lin.evaluate(1.5f), 0.75f);
  AnimationCurve ease = AnimationCurve::easeInOut(0, 0, 1, 1);
  EXPECT_LT(ease.evaluate(0.25f), 0.25f);
  EXPECT_FLOAT_EQ(ease.evaluate(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(AnimationCurve::constant(0, 1, 7).evaluate(0.3f), 7);
  // A curve without keys evaluates to 0, and one with a single key returns that key's value at
  // whatever time is asked.
  EXPECT_FLOAT_EQ(AnimationCurve().evaluate(1), 0);
  EXPECT_FLOAT_EQ(AnimationCurve({{2, 3, 0, 0}}).evaluate(-5), 3);

  // An infinite out tangent turns the segment into a step: 1 is held until the key at time 1 takes
  // over.
  AnimationCurve step({{0, 1, 0, INFINITY}, {1, 2, 0, 0}});
  EXPECT_FLOAT_EQ(step.evaluate(0.9f), 1);
  EXPECT_FLOAT_EQ(step.evaluate(1), 2);
}

TEST(MathCurve, WrapModes) {
  AnimationCurve c = AnimationCurve::linear(0, 0, 2, 1);
  c.postWrap = WrapMode::Loop;
  c.preWrap = WrapMode::PingPong;
  EXPECT_FLOAT_EQ(c.evaluate(2.5f), 0.25f);
  // The curve lasts 2, so looping maps 4.5 to 0.5, and the line gives 0.25.
  EXPECT_FLOAT_EQ(c.evaluate(4.5f), 0.25f);
  EXPECT_FLOAT_EQ(c.evaluate(-0.5f), 0.25f);  // ping-pong mirrors
  // Ping-pong has a period of 4: -3 mirrors to 3, which folds back to 4 - 3 = 1, value 0.5.
  EXPECT_FLOAT_EQ(c.evaluate(-3.0f), 0.5f);
  c.postWrap = WrapMode::PingPong;
  EXPECT_FLOAT_EQ(c.evaluate(2.5f), 0.75f);
  EXPECT_FLOAT_EQ(c.evaluate(4.5f), 0.25f);
}

TEST(MathCurve, KeyEditing) {
  AnimationCurve c;
  EXPECT_EQ(c.addKey(1, 10), 0);
  EXPECT_EQ(c.addKey(0, 0), 0);
  EXPECT_EQ(c.addKey(2, 0), 2);
  EXPECT_EQ(c.addKey(1, 5), -1);  // same time
  EXPECT_EQ(c.length(), 3);
  // The neighbours (0, 0) and (2, 0) sit at equal heights, so the slopes +10 and -10 cancel and
  // the peak gets a flat tangent.
  c.smoothTangents(1);
  EXPECT_FLOAT_EQ(c[1].outTangent, 0);
  // Moving the first key to time 3 puts it behind the keys at 1 and 2, hence the new index 2.
  EXPECT_EQ(c.moveKey(0, {3, 1, 0, 0}), 2);
  EXPECT_FLOAT_EQ(c.startTime(), 1);
  EXPECT_FLOAT_EQ(c.endTime(), 3);
  c.removeKey(0);
  EXPECT_EQ(c.length(), 2);
}

TEST(MathEase, EndpointsForAll) {
  // The cast relies on the enumerators running from 0 without gaps up to kEaseCount.
  for (int i = 0; i < kEaseCount; ++i) {
    Ease e = static_cast<Ease>(i);
    EXPECT_EQ(evaluateEase(e, 0), 0) << easeName(e);
    EXPECT_EQ(evaluateEase(e, 1), 1) << easeName(e);
    // Continuous at the ends (circular eases have infinite slope there, hence the tolerance).
    EXPECT_NEAR(evaluateEase(e, 1e-6f), 0, 2e-3) << easeName(e);
    EXPECT_NEAR(evaluateEase(e, 1 - 1e-6f), 1, 2e-3) << easeName(e);
    EXPECT_EQ(easeFromName(easeName(e)), e);
  }
  EXPECT_EQ(evaluateEase(Ease::OutQuad, -1), 0);  // clamped
  EXPECT_EQ(evaluateEase(Ease::OutQuad, 2), 1);
}

TEST(MathEase, ShapesSpotCheck) {
  EXPECT_FLOAT_EQ(evaluateEase(Ease::Linear, 0.3f), 0.3f);
  EXPECT_FLOAT_EQ(evaluateEase(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(evaluateEase(Ease::InQuad, 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(evaluateEase(Ease::InOutCubic, 0.5f), 0.5f);
  EXPECT_NEAR(evaluateEase(Ease::InOutSine, 0.25f), 0.146447f, 1e-5);
  EXPECT_NEAR(evaluateEase(Ease::OutCirc, 0.5f), 0.866025f, 1e-5);
  // Out-bounce: first landing at t = 1/2.75, then three bounces that never exceed 1.
  EXPECT_NEAR(evaluateEase(Ease::OutBounce, 1 / 2.75f), 1, 1e-5);
  // Between the first and second landing the arc dips to 0.75 at its midpoint.
  EXPECT_NEAR(evaluateEase(Ease::OutBounce, 1.5f / 2.75f), 0.75f, 1e-5);
  EXPECT_NEAR(evaluateEase(Ease::OutBounce, 0.2f), 0.3025f, 1e-5);
  // In-bounce is the mirrored out-bounce: 1 - 0.765625 = 0.234375.
  EXPECT_NEAR(evaluateEase(Ease::InBounce, 0.5f), 0.234375f, 1e-5);
  EXPECT_NEAR(evaluateEase(Ease::InOutBounce, 0.5f), 0.5f, 1e-5);
  for (float t = 0; t <= 1; t += 0.01f) EXPECT_LE(evaluateEase(Ease::OutBounce, t), 1 + 1e-6f);
  EXPECT_LT(evaluateEase(Ease::InBack, 0.3f), 0);       // back pulls back first
  EXPECT_GT(evaluateEase(Ease::OutElastic, 0.15f), 1);  // elastic overshoots
}

TEST(MathEase, DefaultIsOutQuadAndConfigurable) {
  EXPECT_EQ(defaultEase(), Ease::OutQuad);
  setDefaultEase(Ease::Linear);
  EXPECT_EQ(defaultEase(), Ease::Linear);
  // Later tests in this process would otherwise see Linear as the default.
  setDefaultEase(Ease::OutQuad);
}
