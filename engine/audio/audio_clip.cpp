/*
 * Builds sound clips from interleaved samples. create() answers a bad layout with a log line and
 * null, while the constructor corrects its input instead, so even a clip built directly holds
 * whole frames.
 */
#include "engine/audio/audio_clip.h"

#include "engine/core/log.h"

namespace eng::audio {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate > 0 ? sampleRate : 48000),
      channels_(channels == 2 ? 2 : 1),
      samples_(std::move(samples)),
      frames_(samples_.size() / channels_) {
  // Drops a trailing partial frame: 5 stereo samples give 2 frames and keep 4.
  samples_.resize(frames_ * channels_);
}

std::shared_ptr<const AudioClip> AudioClip::create(std::string name, int sampleRate, int channels,
                                                   std::vector<float> samples) {
  if (sampleRate <= 0 || sampleRate > 384000) {
    log::error("audio clip '{}': bad sample rate {}", name, sampleRate);
    return nullptr;
  }
  if (channels != 1 && channels != 2) {
    log::error("audio clip '{}': {} channels (only mono and stereo)", name, channels);
    return nullptr;
  }
  // Comes after the channel check, since zero channels would make this a division by zero.
  if (samples.size() % channels != 0) {
    log::error("audio clip '{}': {} samples is not a whole number of frames", name, samples.size());
    return nullptr;
  }
  return std::make_shared<const AudioClip>(std::move(name), sampleRate, channels, std::move(samples));
}

}  // namespace eng::audio
