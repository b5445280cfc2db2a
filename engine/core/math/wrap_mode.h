#pragma once
// How a parameter outside 0..1 (texture coordinates, curve time) maps back inside: one enum
// for both, so curves and textures can be used in the same file.
#include <cstdint>

namespace eng {

enum class WrapMode : std::uint8_t {
  Clamp,
  Repeat,
  Mirror,
  Loop = Repeat,      // curve spelling
  PingPong = Mirror,  // curve spelling
};

}  // namespace eng
