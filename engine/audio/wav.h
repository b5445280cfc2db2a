#pragma once
// WAV (RIFF) reading and writing. Reads PCM 16/24-bit and 32-bit float, mono or stereo;
// writes 16-bit PCM so a person can listen to generated clips.
#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng::audio {

// Bad or unsupported data logs an error and returns null; never reads past the buffer.
ClipPtr parseWav(std::span<const std::uint8_t> bytes, std::string name);
ClipPtr loadWavFile(const std::string& path);

std::vector<std::uint8_t> encodeWav16(const AudioClip& clip);
bool writeWavFile(const AudioClip& clip, const std::string& path);

}  // namespace eng::audio
