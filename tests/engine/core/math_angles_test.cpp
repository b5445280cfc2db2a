/*
 * Pins the scalar helpers that wrap, step and smooth values, with angles in degrees. The first
 * test checks single results; the second feeds each smoothing result and its velocity back in,
 * frame by frame, as callers must.
 */
#include <gtest/gtest.h>

#include "engine/core/math/angles.h"
#include "math_test_util.h"

using namespace eng;

TEST(MathAngles, WrappingHelpers) {
  EXPECT_FLOAT_EQ(deltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(deltaAngle(10, 350), -20);
  EXPECT_FLOAT_EQ(deltaAngle(0, 180), 180);
  // 540 wraps to 180, and a half turn is reported as +180, not -180.
  EXPECT_FLOAT_EQ(deltaAngle(0, 540), 180);
  EXPECT_FLOAT_EQ(deltaAngle(0, -190), 170);
  // The result is not wrapped: 350 plus half of the 20 degree delta is 360, not 0.
  EXPECT_FLOAT_EQ(lerpAngle(350, 10, 0.5f), 360);
  EXPECT_FLOAT_EQ(repeat(-1, 360), 359);
  EXPECT_FLOAT_EQ(repeat(725, 360), 5);
  EXPECT_FLOAT_EQ(pingPong(3, 2), 1);
  // The period is 4, so 5 becomes 1.
  EXPECT_FLOAT_EQ(pingPong(5, 2), 1);
  EXPECT_FLOAT_EQ(moveTowardsAngle(350, 10, 5), 355);
  EXPECT_FLOAT_EQ(moveTowardsAngle(350, 10, 50), 10);
  EXPECT_FLOAT_EQ(inverseLerp(10, 20, 15), 0.5f);
  EXPECT_FLOAT_EQ(inverseLerp(10, 20, 30), 1);
  EXPECT_FLOAT_EQ(inverseLerp(5, 5, 30), 0);
  EXPECT_FLOAT_EQ(clamp01(-2), 0);
  EXPECT_TRUE(approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(approximately(1.0f, 1.001f));
  EXPECT_FLOAT_EQ(atan2Deg(1, 0), 90);
  EXPECT_FLOAT_EQ(atan2Deg(-1, -1), -135);
  EXPECT_FLOAT_EQ(kRad2Deg * kDeg2Rad, 1);
}

TEST(MathAngles, SmoothDampConvergesWithoutOvershoot) {
  float v = 0, vel = 0;
  for (int i = 0; i < 200; ++i) {
    v = smoothDamp(v, 10, vel, 0.3f, 1.0f / 60);
    ASSERT_LE(v, 10);
  }
  EXPECT_NEAR(v, 10, 1e-3);
  Vec3 p{}, pv{};
  for (int i = 0; i < 200; ++i) p = smoothDamp(p, Vec3{0, 5, 5}, pv, 0.3f, 1.0f / 60);
  EXPECT_TRUE(near3(p, Vec3{0, 5, 5}, 1e-3f));
  float a = 350, av = 0;
  for (int i = 0; i < 200; ++i) a = smoothDampAngle(a, 10, av, 0.2f, 1.0f / 60);
  EXPECT_NEAR(a, 370, 1e-2);  // went the short way, through 360
  float capped = 0, cv = 0;
  capped = smoothDamp(capped, 100, cv, 1.0f, 0.1f, 1.0f);
  EXPECT_LE(capped, 0.1f + 1e-4f);  // maxSpeed 1/s over 0.1 s
}
