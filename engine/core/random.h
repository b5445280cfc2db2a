#pragma once
// The engine's random source: PCG32 (XSH-RR, 64-bit state), our own implementation, so the
// integer stream for a seed is the same on every platform and compiler. value(), range(int) and
// range(float) are exact functions of that stream; the geometric draws go through libm sin/cos/
// sqrt and may differ in the last bits between platforms.
//
// Rules the game relies on:
//   range(int min, int max)     min <= r < max; max <= min returns min.
//   range(float min, float max) both ends included (either order of the bounds).
//   value()                     0..1, both ends included.
#include <cstdint>
#include <type_traits>

#include "engine/core/math/color.h"
#include "engine/core/math/quat.h"
#include "engine/core/math/vec2.h"
#include "engine/core/math/vec3.h"

namespace eng {

class Random {
 public:
  static constexpr uint64_t kDefaultSeed = 0x853c49e6748fea9bULL;

  struct State {
    uint64_t state = 0;
    uint64_t inc = 1;
    friend bool operator==(const State&, const State&) = default;
  };

  static constexpr uint64_t kDefaultStream = 0xda3e39cb94b95bdbULL;

  Random() { seed(kDefaultSeed); }
  explicit Random(uint64_t s, uint64_t stream = kDefaultStream) { seed(s, stream); }

  // The process-wide generator. It starts at kDefaultSeed so headless runs are deterministic;
  // the real runtime seeds it from entropySeed() at startup.
  static Random& global();
  // A seed from the OS entropy source and the clock (not deterministic).
  static uint64_t entropySeed();

  // pcg32_srandom(s, stream): the stream selects one of 2^63 independent sequences.
  void seed(uint64_t s, uint64_t stream = kDefaultStream);
  State state() const { return state_; }
  void setState(State s) { state_ = s; }

  // Next 32 raw bits.
  uint32_t nextU32();

  int range(int min, int maxExclusive);
  float range(float min, float max);
  // Mixed or double arguments use the float range (so range(0, 1.5f)
  // is a float draw).
  template <typename A, typename B>
    requires(std::is_arithmetic_v<A> && std::is_arithmetic_v<B> &&
             (std::is_floating_point_v<A> || std::is_floating_point_v<B>))
  float range(A min, B max) {
    return range(static_cast<float>(min), static_cast<float>(max));
  }
  float value();
  // The mappings behind value() and range(float): the top 24 bits over 2^24 - 1, and an
  // interpolation that is exact at t = 0 and t = 1 and stays within the bounds.
  static float unitFromBits(uint32_t bits) { return static_cast<float>(bits >> 8) * (1.0f / 16777215.0f); }
  static float mapInclusive(float min, float max, float t);
  // True with probability p (a value() draw below p).
  bool chance(float p) { return value() < p; }

  Vec2 insideUnitCircle();
  Vec3 insideUnitSphere();
  Vec3 onUnitSphere();
  // Uniformly distributed rotation.
  Quat rotation();
  // Hue, saturation, value and alpha each drawn uniformly in their ranges (0..1).
  Color colorHSV(float hueMin = 0, float hueMax = 1, float saturationMin = 0, float saturationMax = 1,
                 float valueMin = 0, float valueMax = 1, float alphaMin = 1, float alphaMax = 1);

 private:
  State state_;
};

}  // namespace eng
