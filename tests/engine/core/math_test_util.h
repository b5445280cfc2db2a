/*
 * Compares vectors per component and rotations by angle, returning assertion results that print
 * both values on failure.
 */
#pragma once
// Shared matchers for the math tests.
#include <gtest/gtest.h>

#include "engine/core/math/quat.h"
#include "engine/core/math/vec3.h"

inline ::testing::AssertionResult near3(eng::Vec3 a, eng::Vec3 b, float eps = 1e-4f) {
  // The tolerance is inclusive. A NaN component fails its comparison, so it is reported as a
  // mismatch.
  if (std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", "
                                       << b.y << ", " << b.z << ")";
}

// The tolerance is in degrees, and q and -q should match as one rotation.
inline ::testing::AssertionResult sameRot(eng::Quat a, eng::Quat b, float deg = 1e-2f) {
  if (eng::sameRotation(a, b, deg)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ", " << a.w << ") vs ("
                                       << b.x << ", " << b.y << ", " << b.z << ", " << b.w << ")";
}
