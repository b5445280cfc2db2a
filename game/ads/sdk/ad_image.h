#pragma once
// A picture handed over by an ad SDK: RGBA pixels, rows top first. Views turn it into a texture.
#include <cstdint>
#include <vector>

namespace calmora {

struct AdImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  bool empty() const { return width <= 0 || height <= 0; }
};

}  // namespace calmora
