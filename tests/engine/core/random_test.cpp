/*
 * Verifies that the generator is reproducible and that its ranges honour their bounds. Equal seeds
 * give equal streams, and a saved state can be restored to replay draws. Integer ranges exclude
 * the upper bound while float ranges include it. The shared global instance carries its state
 * between callers, so repeatable use has to seed it first.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <set>

using namespace eng;

TEST(Random, SameSeedSameStream) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    uint32_t x = a.nextU32();
    EXPECT_EQ(x, b.nextU32());
    // Different seeds may agree on single draws, so one difference anywhere in the 100 is enough.
    differs |= x != c.nextU32();
  }
  EXPECT_TRUE(differs);
  a.seed(7);
  Random::State s = a.state();
  float v1 = a.value();
  a.setState(s);
  EXPECT_EQ(a.value(), v1);
}

TEST(Random, StreamIsPinned) {
  // PCG32 reference output (pcg32-global-demo): pcg32_srandom(42, 54).
  Random ref(42, 54);
  for (uint32_t expected : {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu})
    EXPECT_EQ(ref.nextU32(), expected);
  // Our default stream, pinned so that recorded headless runs stay valid.
  Random z(0);
  EXPECT_EQ(z.nextU32(), 174444157u);
  EXPECT_EQ(Random(0).range(0, 100), Random(0, Random::kDefaultStream).range(0, 100));
}

TEST(Random, IntRangeExcludesUpperBound) {
  Random r(1);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = r.range(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    seen.insert(v);
  }
  // With 2000 draws over four values, missing one by chance is practically impossible.
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
  EXPECT_EQ(r.range(5, 5), 5);
  // An empty or reversed integer range returns the first argument.
  EXPECT_EQ(r.range(5, 2), 5);
  EXPECT_EQ(r.range(0, 1), 0);
  // The width of this range is 2^32 - 1, which overflows a signed int and so needs unsigned
  // arithmetic.
  int big = r.range(INT32_MIN, INT32_MAX);
  EXPECT_LT(big, INT32_MAX);
  for (int i = 0; i < 100; ++i) ASSERT_LT(r.range(-3, -1), -1);
}

TEST(Random, FloatRangeAndValueIncludeBothEnds) {
  Random r(2);
  for (int i = 0; i < 5000; ++i) {
    float v = r.value();
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 1);
    float f = r.range(0.1f, 0.7f);
    ASSERT_GE(f, 0.1f);
    ASSERT_LE(f, 0.7f);
    float g = r.range(5.0f, -5.0f);  // bounds in either order
    ASSERT_GE(g, -5.0f);
    ASSERT_LE(g, 5.0f);
  }
  EXPECT_EQ(r.range(2.5f, 2.5f), 2.5f);
  // The end points are reachable: all-ones bits map exactly to 1, and 1 exactly to max.
  EXPECT_EQ(Random::unitFromBits(0xffffffffu), 1.0f);
  // The low 8 bits do not count; the top 24 bits, which a float holds exactly, decide the value.
  EXPECT_EQ(Random::unitFromBits(0xffu), 0.0f);
  // Computing min + (max - min) * 1 can round to a neighbour of max, so the end point must be hit
  // exactly.
  EXPECT_EQ(Random::mapInclusive(0.1f, 0.7f, 1.0f), 0.7f);
  EXPECT_EQ(Random::mapInclusive(0.1f, 0.7f, 0.0f), 0.1f);
  EXPECT_EQ(Random::mapInclusive(-3.3f, 1e7f, 1.0f), 1e7f);
  // Mixed arguments are a float draw.
  float mixed = r.range(0, 1.5f);
  EXPECT_GE(mixed, 0);
  EXPECT_LE(mixed, 1.5f);
}

TEST(Random, GeometricDraws) {
  Random r(3);
  for (int i = 0; i < 1000; ++i) {
    // The slack covers rounding when a point lies on the rim.
    ASSERT_LE(r.insideUnitCircle().sqrMagnitude(), 1.0f + 1e-6f);
    ASSERT_LE(r.insideUnitSphere().sqrMagnitude(), 1.0f + 1e-6f);
    ASSERT_NEAR(r.onUnitSphere().length(), 1.0f, 1e-5);
    Quat q = r.rotation();
    ASSERT_NEAR(dot(q, q), 1.0f, 1e-5);
    Color c = r.colorHSV(0, 1, 0.5f, 1, 0.5f, 1);
    ASSERT_GE(c.r, 0); ASSERT_LE(c.r, 1);
    ASSERT_FLOAT_EQ(c.a, 1);
    // The largest RGB channel equals the HSV value, drawn here from 0.5 to 1.
    ASSERT_GE(c.maxColorComponent(), 0.5f - 1e-6f);
  }
}

TEST(Random, GlobalInstanceIsShared) {
  Random::global().seed(99);
  int a = Random::global().range(0, 1000000);
  Random::global().seed(99);
  EXPECT_EQ(Random::global().range(0, 1000000), a);
  EXPECT_EQ(&Random::global(), &Random::global());
}
