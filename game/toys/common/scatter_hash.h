#pragma once
// A well-mixed hash of a small number: where painted pictures scatter their flecks, stars and
// bubbles, the same picture every run without a random stream to carry about.
#include <cstdint>

namespace calmora {

inline std::uint32_t scatterHash(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  return x ^ (x >> 16);
}

}  // namespace calmora
