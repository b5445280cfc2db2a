#pragma once
// Immutable decoded sound: interleaved float frames at one sample rate. Shared between
// playbacks and the mixer through ClipPtr, so a clip outlives every voice that reads it.
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace eng::audio {

class AudioClip {
 public:
  AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

  // Validates the layout (rate > 0, 1 or 2 channels, whole frames); logs and returns null otherwise.
  static std::shared_ptr<const AudioClip> create(std::string name, int sampleRate, int channels,
                                                 std::vector<float> samples);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  std::span<const float> samples() const { return samples_; }
  std::size_t frames() const { return frames_; }
  double lengthSeconds() const { return static_cast<double>(frames_) / sampleRate_; }

  // Sample of one channel; a mono clip answers the same value for either channel.
  float sample(std::size_t frame, int channel) const {
    return samples_[frame * channels_ + (channels_ == 2 ? channel : 0)];
  }

 private:
  std::string name_;
  int sampleRate_;
  int channels_;
  std::vector<float> samples_;
  std::size_t frames_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace eng::audio
