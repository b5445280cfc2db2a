/*
 * Implements a device that produces no sound and mixes only when render() is called. open() stores
 * the mixer, start() needs it to be there, and render() gives silence outside that span.
 */
#include "engine/audio/null_audio_backend.h"

#include "engine/audio/mixer.h"

#include <algorithm>

namespace eng::audio {

bool NullAudioBackend::open(const AudioDeviceFormat& format, Mixer& mixer) {
  format_ = format;
  // The mixer resamples clips to its own rate, so that rate is reported whatever was requested.
  // Channels are limited too: a request for 6 becomes 2.
  format_.sampleRate = mixer.sampleRate();
  format_.channels = std::clamp(format.channels, 1, 2);
  mixer_ = &mixer;
  return true;
}

bool NullAudioBackend::start() {
  started_ = mixer_ != nullptr;
  return started_;
}

void NullAudioBackend::close() {
  started_ = false;
  mixer_ = nullptr;
}

void NullAudioBackend::render(std::span<float> out) {
  if (!mixer_ || !started_) {
    std::fill(out.begin(), out.end(), 0.0f);
    return;
  }
  // The span counts floats while mix() counts frames: 960 floats in stereo are 480 frames.
  mixer_->mix(out.data(), out.size() / format_.channels, format_.channels);
}

std::vector<float> NullAudioBackend::render(std::size_t frames) {
  std::vector<float> out(frames * format_.channels);
  render(std::span<float>(out));
  return out;
}

}  // namespace eng::audio
