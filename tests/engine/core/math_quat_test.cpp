/*
 * Pins the rotation conventions: degrees, left-handed axes, the right operand applied first, and
 * Euler angles composed as Y * X * Z. Many angle triples describe one pose, so the readback tests
 * fix which triple is returned and also compare the rotations themselves. The remaining tests
 * cover aiming, interpolation and conversion back to an angle and axis, including degenerate
 * input.
 */
#include <gtest/gtest.h>

#include "engine/core/math/quat.h"
#include "math_test_util.h"

using namespace eng;

TEST(MathQuat, AngleAxisDirection) {
  EXPECT_EQ(Quat::angleAxis(90, Vec3::up()) * Vec3::right(), (Vec3{0, 0, -1}));
  EXPECT_TRUE(near3(Quat::angleAxis(90, Vec3::up()) * Vec3::forward(), Vec3::right()));
  EXPECT_TRUE(near3(Quat::angleAxis(90, Vec3::right()) * Vec3::up(), Vec3::forward()));
  EXPECT_TRUE(near3(Quat::angleAxis(90, Vec3::forward()) * Vec3::right(), Vec3::up()));
  EXPECT_TRUE(near3(Quat::angleAxis(90, Vec3{0, 5, 0}) * Vec3::right(), Vec3::back()));  // axis normalised
}

TEST(MathQuat, CompositionAppliesRightOperandFirst) {
  Quat a = Quat::angleAxis(90, Vec3::up());
  Quat b = Quat::angleAxis(90, Vec3::right());
  // b first: up -> forward, then a: forward -> right.
  EXPECT_TRUE(near3((a * b) * Vec3::up(), Vec3::right()));
  EXPECT_TRUE(near3((a * b) * Vec3::up(), a * (b * Vec3::up())));
  // Here a runs first and leaves up alone, because up is its axis; b then tips up to forward.
  // Swapping the operands therefore gives another result.
  EXPECT_TRUE(near3((b * a) * Vec3::up(), Vec3::forward()));
  EXPECT_TRUE(sameRot(a * a.inverse(), Quat::identity()));
}

TEST(MathQuat, EulerIsYThenXThenZOrder) {
  Vec3 e{30, 40, 50};
  Quat expected = Quat::angleAxis(e.y, Vec3::up()) * Quat::angleAxis(e.x, Vec3::right()) *
                  Quat::angleAxis(e.z, Vec3::forward());
  EXPECT_TRUE(sameRot(Quat::euler(e), expected, 1e-3f));
  EXPECT_TRUE(sameRot(Quat::euler(30, 40, 50), expected, 1e-3f));
}

// Euler angles in degrees fed in, and the canonical triple expected back from the quaternion.
struct EulerCase {
  Vec3 in;
  Vec3 out;
};

TEST(MathQuat, EulerReadbackTable) {
  const EulerCase cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{0, 180, 0}, {0, 180, 0}},
      {{0, 0, 180}, {0, 0, 180}},
      {{350, 10, 5}, {350, 10, 5}},
      {{-10, -20, -30}, {350, 340, 330}},
      {{10, 370, 725}, {10, 10, 5}},
      {{45, 90, 135}, {45, 90, 135}},
      {{89, 0, 0}, {89, 0, 0}},
      {{271, 0, 0}, {271, 0, 0}},
      {{0, 0, 6}, {0, 0, 6}},
      {{0, 0, 349}, {0, 0, 349}},
      {{0, 0, 360}, {0, 0, 0}},
      {{180, 0, 0}, {0, 180, 180}},  // x outside [-90, 90] reads back as the equivalent pose
      {{90, 30, 0}, {90, 30, 0}},    // gimbal: z reported as 0
      {{90, 30, 20}, {90, 10, 0}},   // gimbal: y - z kept
      {{270, 30, 20}, {270, 50, 0}}, // gimbal at -90: y + z kept
  };
  for (const auto& c : cases) {
    Vec3 got = Quat::euler(c.in).eulerAngles();
    EXPECT_TRUE(near3(got, c.out, 2e-3f)) << "euler(" << c.in.x << ", " << c.in.y << ", " << c.in.z << ")";
    // Readback is normalised to [0, 360), so an input of -10 comes back as 350 and 725 as 5.
    EXPECT_GE(got.x, 0); EXPECT_LT(got.x, 360);
    EXPECT_GE(got.y, 0); EXPECT_LT(got.y, 360);
    EXPECT_GE(got.z, 0); EXPECT_LT(got.z, 360);
    // Pitch stays within a quarter turn of level, which in [0, 360) means 0 to 90 or 270 to 360.
    // The slack absorbs float error at the poles.
    EXPECT_TRUE(got.x <= 90.001f || got.x >= 269.999f);
    // Even where the triple differs from the input, it must rebuild the same pose. For example
    // (180, 0, 0) and (0, 180, 180) are one rotation.
    EXPECT_TRUE(sameRot(Quat::euler(got), Quat::euler(c.in), 1e-2f));
  }
}

TEST(MathQuat, EulerRoundTripSweep) {
  // Pitch stops at 85 degrees either way, clear of the gimbal poles where y and z cannot be
  // separated.
  for (int x = -85; x <= 85; x += 17)
    for (int y = 0; y < 360; y += 37)
      for (int z = 0; z < 360; z += 41) {
        Vec3 back = Quat::euler(float(x), float(y), float(z)).eulerAngles();
        EXPECT_NEAR(back.x, x < 0 ? x + 360 : x, 2e-3) << x << " " << y << " " << z;
        // For y = 0 this also rules out a tiny negative rounding error being reported as nearly
        // 360.
        EXPECT_NEAR(back.y, y, 2e-3);
        EXPECT_NEAR(back.z, z, 2e-3);
      }
}

TEST(MathQuat, LookRotation) {
  Vec3 fwd = Vec3{1, 0, 1}.normalized();
  Quat q = Quat::lookRotation(fwd);
  EXPECT_TRUE(near3(q * Vec3::forward(), fwd));
  EXPECT_TRUE(near3(q * Vec3::up(), Vec3::up()));
  EXPECT_TRUE(near3(q.eulerAngles(), Vec3{0, 45, 0}, 1e-3f));

  Vec3 down = Vec3{0, -1, 1}.normalized();
  Quat tilt = Quat::lookRotation(down, Vec3::up());
  EXPECT_TRUE(near3(tilt * Vec3::forward(), down));
  EXPECT_GT(dot(tilt * Vec3::up(), Vec3::up()), 0);
  // Keeping the right axis level shows that aiming downwards adds no roll.
  EXPECT_NEAR(dot(tilt * Vec3::right(), Vec3::right()), 1, 1e-5);

  EXPECT_TRUE(near3(Quat::lookRotation(Vec3::back()) * Vec3::forward(), Vec3::back()));
  // With forward parallel to the up hint the roll is undetermined, so the aim alone is checked.
  EXPECT_TRUE(near3(Quat::lookRotation(Vec3::up()) * Vec3::forward(), Vec3::up()));  // up parallel
  // A zero vector gives no direction to look in, and the identity is returned.
  EXPECT_TRUE(sameRot(Quat::lookRotation(Vec3::zero()), Quat::identity()));
}

TEST(MathQuat, FromToSlerpAngleRotateTowards) {
  Quat q = Quat::fromToRotation(Vec3::right(), Vec3::up());
  EXPECT_TRUE(near3(q * Vec3::right(), Vec3::up()));
  // Opposite vectors have no unique rotation axis; any half turn that lands on the target passes.
  EXPECT_TRUE(near3(Quat::fromToRotation(Vec3::right(), Vec3::left()) * Vec3::right(), Vec3::left()));

  Quat a = Quat::identity(), b = Quat::angleAxis(90, Vec3::up());
  EXPECT_NEAR(angle(a, b), 90, 1e-3);
  EXPECT_NEAR(angle(a, Quat::slerp(a, b, 0.5f)), 45, 1e-3);
  // Halfway along, normalised linear and spherical interpolation coincide by symmetry.
  EXPECT_NEAR(angle(a, Quat::lerp(a, b, 0.5f)), 45, 1e-3);
  EXPECT_TRUE(sameRot(Quat::slerp(a, b, 2.0f), b));  // clamped
  EXPECT_NEAR(angle(a, Quat::rotateTowards(a, b, 30)), 30, 1e-3);
  // A step larger than the remaining 90 degrees stops at the target.
  EXPECT_TRUE(sameRot(Quat::rotateTowards(a, b, 500), b));
  EXPECT_EQ(angle(b, b), 0);
  // Shortest way: q and -q are one rotation.
  Quat nb{-b.x, -b.y, -b.z, -b.w};
  // Without flipping the sign, the blend would go the 270 degree way round and end 135 degrees
  // from a.
  EXPECT_NEAR(angle(a, Quat::slerp(a, nb, 0.5f)), 45, 1e-3);

  float deg;
  Vec3 axis;
  Quat::angleAxis(70, Vec3::forward()).toAngleAxis(deg, axis);
  EXPECT_NEAR(deg, 70, 1e-3);
  EXPECT_TRUE(near3(axis, Vec3::forward()));
}
