/*
 * Tests 4x4 matrices: composing and inverting transforms, memory layout, projections and the view
 * matrix. Matrices multiply column vectors, so the right-hand factor acts first. View space looks
 * along +Z, and the projections map near and far depth to -1 and 1. Changing any of these
 * conventions breaks code that combines the matrices.
 */
#include <gtest/gtest.h>

#include "engine/core/math/mat4.h"
#include "math_test_util.h"

using namespace eng;

TEST(MathMat4, TrsTimesInverseIsIdentity) {
  Mat4 m = Mat4::trs({1, 2, 3}, Quat::euler(20, 30, 40), {2, 3, 0.5f});
  EXPECT_TRUE(approxEqual(m * m.inverse(), Mat4::identity(), 1e-5f));
  // The affine inverse must agree with the general one for any matrix built from translation,
  // rotation and scale like this one.
  EXPECT_TRUE(approxEqual(m * m.inverseAffine(), Mat4::identity(), 1e-5f));
  EXPECT_TRUE(approxEqual(m.inverse(), m.inverseAffine(), 1e-5f));
  EXPECT_TRUE(approxEqual(m.transpose().transpose(), m, 0));
  // A singular matrix has no inverse; the result is the zero matrix instead of infinities or NaN.
  EXPECT_TRUE(approxEqual(Mat4::zero().inverse(), Mat4::zero(), 0));
}

TEST(MathMat4, ColumnMajorLayoutAndTransforms) {
  Mat4 m = Mat4::trs({1, 2, 3}, Quat::angleAxis(90, Vec3::up()), {2, 2, 2});
  // Columns are stored one after another, so column 3, the translation, starts at element 4 * 3 =
  // 12.
  EXPECT_FLOAT_EQ(m.data()[12], 1);
  EXPECT_FLOAT_EQ(m.data()[13], 2);
  EXPECT_FLOAT_EQ(m.data()[14], 3);
  EXPECT_TRUE(near3(m.getColumn(3).xyz(), Vec3{1, 2, 3}));
  // Scale, then rotate (right -> back), then translate.
  EXPECT_TRUE(near3(m.multiplyPoint3x4(Vec3::right()), Vec3{1, 2, 1}));
  EXPECT_TRUE(near3(m.multiplyPoint(Vec3::right()), Vec3{1, 2, 1}));
  // Directions ignore translation but keep scale, so the result has length 2.
  EXPECT_TRUE(near3(m.multiplyVector(Vec3::right()), Vec3{0, 0, -2}));
  EXPECT_TRUE(near3(m.lossyScale(), Vec3{2, 2, 2}));
  EXPECT_TRUE(sameRot(m.rotation(), Quat::angleAxis(90, Vec3::up())));
  Mat4 c;
  c.setColumn(1, {5, 6, 7, 8});
  // Arguments are row, then column: the third entry of column 1 is 7.
  EXPECT_FLOAT_EQ(c(2, 1), 7);
  EXPECT_FLOAT_EQ(c.getRow(2).y, 7);
  // (A * B) applies B first.
  Mat4 t = Mat4::translate({10, 0, 0}), s = Mat4::scale({2, 2, 2});
  EXPECT_TRUE(near3((t * s).multiplyPoint(Vec3::one()), Vec3{12, 2, 2}));
}

TEST(MathMat4, PerspectiveMapsViewDepthToGlClipRange) {
  Mat4 p = Mat4::perspective(60, 16.0f / 9.0f, 0.3f, 1000.0f);
  Vec4 ahead = p * Vec4{0.5f, -0.5f, 10, 1};
  EXPECT_GT(ahead.w, 0);
  // A point is inside the frustum when x, y and z each lie between -w and w, before the divide by
  // w.
  EXPECT_LT(std::fabs(ahead.x), ahead.w);
  EXPECT_LT(std::fabs(ahead.y), ahead.w);
  EXPECT_LT(std::fabs(ahead.z), ahead.w);
  EXPECT_GT(ahead.x, 0);  // right stays right
  EXPECT_LT(ahead.y, 0);  // down stays down
  EXPECT_NEAR(p.multiplyPoint({0, 0, 0.3f}).z, -1, 1e-4);
  EXPECT_NEAR(p.multiplyPoint({0, 0, 1000}).z, 1, 1e-4);
  // Top edge of the frustum at depth d is at y = d * tan(fov / 2).
  EXPECT_NEAR(p.multiplyPoint({0, 10 * std::tan(30 * kDeg2Rad), 10}).y, 1, 1e-5);
  EXPECT_LT((p * Vec4{0, 0, -5, 1}).w, 0);  // behind the camera

  Mat4 o = Mat4::orthographic(-4, 4, -3, 3, 0.1f, 100);
  EXPECT_TRUE(near3(o.multiplyPoint({4, -3, 0.1f}), Vec3{1, -1, -1}));
  EXPECT_TRUE(near3(o.multiplyPoint({0, 0, 100}), Vec3{0, 0, 1}));
}

TEST(MathMat4, LookAtIsViewMatrix) {
  Mat4 v = Mat4::lookAt({0, 0, -10}, {0, 0, 0});
  // The eye sits at z = -10, so the world origin is 10 units ahead of it.
  EXPECT_TRUE(near3(v.multiplyPoint({0, 0, 0}), Vec3{0, 0, 10}));
  EXPECT_TRUE(near3(v.multiplyPoint({1, 2, 0}), Vec3{1, 2, 10}));
  Mat4 side = Mat4::lookAt({10, 0, 0}, {0, 0, 0});  // looking along -X: world +Z is on the right
  EXPECT_TRUE(near3(side.multiplyPoint({0, 0, 1}), Vec3{1, 0, 10}));
}
