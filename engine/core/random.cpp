/*
 * Turns one stream of 32-bit words into integers, floats, points, rotations and colours. Each draw
 * advances the same state through nextU32, so results depend on the seed and on the order and
 * number of earlier draws. Adding, removing or reordering a draw changes everything that follows
 * it for a given seed.
 */
#include "engine/core/random.h"

#include <chrono>
#include <cmath>
#include <random>

#include "engine/core/math/angles.h"

namespace eng {
namespace {
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr double kTwoPi = 6.283185307179586476925;
}  // namespace

Random& Random::global() {
  static Random instance;
  return instance;
}

uint64_t Random::entropySeed() {
  std::random_device rd;
  uint64_t s = (uint64_t(rd()) << 32) ^ rd();
  s ^= static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return s;
}

void Random::seed(uint64_t s, uint64_t stream) {
  // pcg32_srandom_r(initstate = s, initseq = stream)
  state_.state = 0;
  // The generator needs an odd increment for its full period. The shift drops the top bit of
  // stream, so two streams differing only there are the same.
  state_.inc = (stream << 1u) | 1u;
  nextU32();
  state_.state += s;
  nextU32();
}

uint32_t Random::nextU32() {
  uint64_t old = state_.state;
  state_.state = old * kMultiplier + state_.inc;
  // The output comes from the state before the step, and its top five bits choose the rotation.
  uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  uint32_t rot = static_cast<uint32_t>(old >> 59u);
  // The mask turns a shift of 32, which is undefined, into 0 when rot is 0.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::range(int min, int maxExclusive) {
  // Returns without a draw, so an empty range leaves the stream where it was.
  if (maxExclusive <= min) return min;
  // Subtracting in 64 bits avoids signed overflow for spans wider than an int.
  uint32_t bound = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
  // Unbiased: reject the low values that would over-represent small remainders.
  uint32_t threshold = (0u - bound) % bound;
  // For range(1, 7) bound is 6 and threshold 4: words 0 to 3 are redrawn, leaving a count
  // divisible by 6. One call may therefore use several words.
  for (;;) {
    uint32_t r = nextU32();
    if (r >= threshold) return static_cast<int>(static_cast<int64_t>(min) + (r % bound));
  }
}

float Random::value() {
  // 24 random bits over 2^24 - 1: exactly representable, and both 0 and 1 are reachable.
  return unitFromBits(nextU32());
}

float Random::mapInclusive(float min, float max, float t) {
  float r = min * (1.0f - t) + max * t;  // exact at t = 0 and t = 1
  // Rounding can carry r slightly past a bound, so it is clamped to the ordered pair.
  float lo = min < max ? min : max, hi = min < max ? max : min;
  return r < lo ? lo : (r > hi ? hi : r);
}

float Random::range(float min, float max) { return mapInclusive(min, max, value()); }

Vec2 Random::insideUnitCircle() {
  double a = kTwoPi * (nextU32() * (1.0 / 4294967296.0));
  // The square root spreads points evenly by area; a draw of 0.25 gives radius 0.5.
  double r = std::sqrt(static_cast<double>(value()));
  return {static_cast<float>(r * std::cos(a)), static_cast<float>(r * std::sin(a))};
}

Vec3 Random::onUnitSphere() {
  // A uniform height gives uniform area on a sphere.
  double z = 2.0 * value() - 1.0;
  double a = kTwoPi * (nextU32() * (1.0 / 4294967296.0));
  double r = std::sqrt(std::fmax(0.0, 1.0 - z * z));
  return {static_cast<float>(r * std::cos(a)), static_cast<float>(r * std::sin(a)), static_cast<float>(z)};
}

Vec3 Random::insideUnitSphere() {
  Vec3 dir = onUnitSphere();
  // Volume grows with the cube of the radius, hence the cube root: 0.125 gives 0.5.
  float r = std::cbrt(value());
  return dir * r;
}

Quat Random::rotation() {
  // Shoemake's uniform quaternion.
  double u1 = value();
  double u2 = kTwoPi * (nextU32() * (1.0 / 4294967296.0));
  double u3 = kTwoPi * (nextU32() * (1.0 / 4294967296.0));
  double a = std::sqrt(1.0 - u1), b = std::sqrt(u1);
  return Quat{static_cast<float>(a * std::sin(u2)), static_cast<float>(a * std::cos(u2)),
              static_cast<float>(b * std::sin(u3)), static_cast<float>(b * std::cos(u3))}
      .normalized();
}

Color Random::colorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax, float alphaMin, float alphaMax) {
  // Separate statements fix the draw order, which function arguments would leave unspecified.
  float h = lerp(hueMin, hueMax, value());
  float s = lerp(saturationMin, saturationMax, value());
  float v = lerp(valueMin, valueMax, value());
  Color c = Color::hsvToRgb(h, s, v);
  c.a = lerp(alphaMin, alphaMax, value());
  return c;
}

}  // namespace eng
