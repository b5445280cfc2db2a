/*
 * Checks vector arithmetic, angles, projections and stepping for the 2, 3 and 4 component types.
 * It separates exact comparison from the == operator, which tolerates tiny differences, and fixes
 * the left-handed axis convention that the signed angles depend on.
 */
#include <gtest/gtest.h>

#include "engine/core/math/vec2.h"
#include "engine/core/math/vec3.h"
#include "engine/core/math/vec4.h"
#include "math_test_util.h"

using namespace eng;

TEST(MathVec, CrossFollowsLeftHandedAxes) {
  // The usual component formula gives (1, 0, 0) x (0, 1, 0) = (0, 0, 1), so forward is +Z.
  EXPECT_TRUE(exactlyEqual(cross(Vec3::right(), Vec3::up()), Vec3::forward()));
  EXPECT_TRUE(exactlyEqual(cross(Vec3::up(), Vec3::forward()), Vec3::right()));
  EXPECT_TRUE(exactlyEqual(cross(Vec3::forward(), Vec3::right()), Vec3::up()));
}

TEST(MathVec, BasicOpsAndEquality) {
  Vec3 a{1, 2, 3}, b{4, 5, 6};
  EXPECT_TRUE(exactlyEqual(a + b, Vec3{5, 7, 9}));
  EXPECT_TRUE(exactlyEqual(b - a, Vec3{3, 3, 3}));
  EXPECT_TRUE(exactlyEqual(a * 2.0f, Vec3{2, 4, 6}));
  // Multiplies per component: 1 * 4, 2 * 5, 3 * 6.
  EXPECT_TRUE(exactlyEqual(scale(a, b), Vec3{4, 10, 18}));
  EXPECT_FLOAT_EQ(dot(a, b), 32);
  EXPECT_EQ(a, (Vec3{1 + 1e-7f, 2, 3}));  // approximate
  EXPECT_NE(a, (Vec3{1.001f, 2, 3}));
  a[2] = 7;
  EXPECT_FLOAT_EQ(a.z, 7);
  // Normalising a zero vector yields zero instead of dividing by zero.
  EXPECT_TRUE(exactlyEqual(Vec3{}.normalized(), Vec3::zero()));
  EXPECT_FLOAT_EQ((Vec3{3, 0, 4}).length(), 5);
  EXPECT_FLOAT_EQ((Vec2{3, 4}).normalized().length(), 1);
  EXPECT_TRUE(exactlyEqual(min(Vec3{1, 5, 2}, Vec3{3, 0, 2}), Vec3{1, 0, 2}));
  // Plain lerp clamps the factor 2 to 1; the unclamped version extrapolates to 20.
  EXPECT_TRUE(exactlyEqual(lerp(Vec3{}, Vec3{10, 0, 0}, 2.0f), Vec3{10, 0, 0}));
  EXPECT_TRUE(exactlyEqual(lerpUnclamped(Vec3{}, Vec3{10, 0, 0}, 2.0f), Vec3{20, 0, 0}));
  EXPECT_EQ(toVec4(Vec3{1, 2, 3}, 1) * 2.0f, (Vec4{2, 4, 6, 2}));
}

TEST(MathVec, AnglesProjectionsAndMoves) {
  EXPECT_NEAR(angle(Vec3::right(), Vec3::forward()), 90, 1e-4);
  EXPECT_NEAR(angle(Vec3::right(), Vec3::left()), 180, 1e-4);
  EXPECT_EQ(angle(Vec3::zero(), Vec3::up()), 0);
  // From right to forward about up is -90 (positive turns go right -> back about +Y).
  EXPECT_NEAR(signedAngle(Vec3::right(), Vec3::forward(), Vec3::up()), -90, 1e-4);
  EXPECT_NEAR(signedAngle(Vec3::right(), Vec3::back(), Vec3::up()), 90, 1e-4);
  // The target axis need not have unit length: 3 * 5 / 25 * 5 = 3.
  EXPECT_TRUE(near3(project(Vec3{2, 3, 0}, Vec3{0, 5, 0}), Vec3{0, 3, 0}));
  EXPECT_TRUE(near3(projectOnPlane(Vec3{2, 3, 0}, Vec3::up()), Vec3{2, 0, 0}));
  EXPECT_TRUE(near3(reflect(Vec3{1, -1, 0}, Vec3::up()), Vec3{1, 1, 0}));
  EXPECT_TRUE(near3(moveTowards(Vec3{}, Vec3{10, 0, 0}, 3), Vec3{3, 0, 0}));
  // A step of 3 towards a point 1 away lands on it without overshooting.
  EXPECT_TRUE(near3(moveTowards(Vec3{}, Vec3{1, 0, 0}, 3), Vec3{1, 0, 0}));
  EXPECT_NEAR(distance(Vec2{0, 0}, Vec2{3, 4}), 5, 1e-6);
  EXPECT_NEAR(signedAngle(Vec2::right(), Vec2::up()), 90, 1e-4);
}
