// The decoder ships as one header holding its implementation; it lives alone in this file
// because it defines short macros that would leak into anything else.
#include <cstdint>
#include <cstdlib>

#include <stb/stb_vorbis.h>

namespace eng::audio::vorbis {

int decode(const std::uint8_t* data, int size, int* channels, int* rate, short** out) {
  return stb_vorbis_decode_memory(data, size, channels, rate, out);
}

void release(short* samples) { std::free(samples); }

}  // namespace eng::audio::vorbis
