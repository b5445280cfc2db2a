#pragma once
// Ogg Vorbis decoding (mono or stereo) into an AudioClip, plus a loader that picks the
// decoder from the file's magic bytes.
#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <span>
#include <string>

namespace eng::audio {

// Bad data logs an error and returns null.
ClipPtr decodeOgg(std::span<const std::uint8_t> bytes, std::string name);
// WAV or Ogg by content, not by extension.
ClipPtr decodeAudio(std::span<const std::uint8_t> bytes, std::string name);
ClipPtr loadAudioFile(const std::string& path);

}  // namespace eng::audio
