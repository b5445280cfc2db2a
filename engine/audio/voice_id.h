#pragma once
// Handle of a mixer voice: slot index in the low byte, generation above it. A handle whose
// generation no longer matches its slot refers to a finished voice and is ignored.
#include <cstdint>

namespace eng::audio {

struct VoiceId {
  std::uint32_t value = 0;

  bool valid() const { return value != 0; }
  std::uint32_t slot() const { return value & 0xFFu; }
  std::uint32_t generation() const { return value >> 8; }
  static VoiceId make(std::uint32_t slot, std::uint32_t generation) { return {generation << 8 | slot}; }
  friend bool operator==(VoiceId, VoiceId) = default;
};

// Voices sum into a bus whose gain the player sets apart from the others.
enum class Bus : std::uint8_t { Effects, Music };
inline constexpr int kBusCount = 2;

struct VoiceParams {
  float volume = 1.0f;
  float pitch = 1.0f;
  float pan = 0.0f;  // -1 left .. 1 right
  bool loop = false;
  bool paused = false;
  double startSeconds = 0.0;
  Bus bus = Bus::Effects;
};

}  // namespace eng::audio
