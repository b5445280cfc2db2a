/*
 * Turns encoded audio bytes into clips. loadAudioFile() reads a whole file and passes it to
 * decodeAudio(), which chooses between the Ogg and WAV decoders by the leading bytes. The Ogg path
 * converts 16-bit samples to floats and releases the decoder's buffer on each way out.
 */
#include "engine/audio/ogg.h"

#include "engine/audio/wav.h"
#include "engine/core/log.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

namespace eng::audio {

namespace vorbis {
// Implemented in ogg_vorbis_impl.cpp, the only place that sees the decoder's macros.
int decode(const std::uint8_t* data, int size, int* channels, int* rate, short** out);
void release(short* samples);
}  // namespace vorbis

ClipPtr decodeOgg(std::span<const std::uint8_t> bytes, std::string name) {
  // The length test comes first so that memcmp never reads past a short input. The upper limit
  // exists because the decoder takes its size as an int.
  if (bytes.size() < 4 || std::memcmp(bytes.data(), "OggS", 4) != 0 ||
      bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    log::error("ogg '{}': not an Ogg stream", name);
    return nullptr;
  }
  int channels = 0, rate = 0;
  short* pcm = nullptr;
  const int frames = vorbis::decode(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &pcm);
  if (frames < 0 || !pcm) {
    log::error("ogg '{}': cannot decode", name);
    vorbis::release(pcm);
    return nullptr;
  }
  if (channels < 1 || channels > 2) {
    log::error("ogg '{}': {} channels (only mono and stereo)", name, channels);
    vorbis::release(pcm);
    return nullptr;
  }
  // frames counts samples per channel, so 48000 stereo frames need 96000 floats.
  std::vector<float> samples(static_cast<std::size_t>(frames) * channels);
  // Dividing by 32768 maps -32768 to exactly -1, while 32767 ends just below 1.
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = pcm[i] / 32768.0f;
  vorbis::release(pcm);
  return AudioClip::create(std::move(name), rate, channels, std::move(samples));
}

ClipPtr decodeAudio(std::span<const std::uint8_t> bytes, std::string name) {
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return decodeOgg(bytes, std::move(name));
  // Anything without the Ogg marker lands here, including input shorter than four bytes.
  return parseWav(bytes, std::move(name));
}

ClipPtr loadAudioFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log::error("audio: cannot open '{}'", path);
    return nullptr;
  }
  // The extra parentheses around the first argument stop this line from being parsed as a function
  // declaration.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return decodeAudio(bytes, path);
}

}  // namespace eng::audio
