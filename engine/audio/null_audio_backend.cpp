#include "engine/audio/null_audio_backend.h"

#include "engine/audio/mixer.h"

#include <algorithm>

namespace eng::audio {

bool NullAudioBackend::open(const AudioDeviceSpec& spec, Mixer& mixer) {
  spec_ = spec;
  spec_.sampleRate = mixer.sampleRate();
  spec_.channels = std::clamp(spec.channels, 1, 2);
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
  mixer_->mix(out.data(), out.size() / spec_.channels, spec_.channels);
}

std::vector<float> NullAudioBackend::render(std::size_t frames) {
  std::vector<float> out(frames * spec_.channels);
  render(std::span<float>(out));
  return out;
}

}  // namespace eng::audio
