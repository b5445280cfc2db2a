/*
 * Plays the mixer's output through an SDL audio device. open() brings up the audio subsystem and a
 * paused device, start() and stop() toggle the pause, and close() undoes whatever part of open()
 * succeeded. While the device runs, SDL calls callback() on its own thread, which reads the mixer
 * pointer and format set by open().
 */
#include "engine/backends/sdl/sdl_audio_backend.h"

#include "engine/audio/mixer.h"
#include "engine/core/log.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace eng::audio {

SdlAudioBackend::~SdlAudioBackend() { close(); }

bool SdlAudioBackend::open(const AudioDeviceFormat& format, Mixer& mixer) {
  // Makes reopening possible: an earlier device is shut down before its fields are overwritten.
  close();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::warn("audio: SDL audio init failed: {}", SDL_GetError());
    return false;
  }
  subsystemUp_ = true;
  mixer_ = &mixer;

  SDL_AudioSpec want{};
  want.freq = mixer.sampleRate();  // the mixer's rate wins; SDL resamples if the device differs
  want.format = AUDIO_F32SYS;
  // Mono or stereo only: a request for 6 channels becomes 2, and 0 becomes 1.
  want.channels = static_cast<Uint8>(std::clamp(format.channels, 1, 2));
  want.samples = static_cast<Uint16>(std::clamp(format.bufferFrames, 64, 8192));
  want.callback = &SdlAudioBackend::callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // The device starts paused, so format_ can be filled in below before the callback needs it.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    log::warn("audio: cannot open an SDL audio device: {}", SDL_GetError());
    close();
    return false;
  }
  format_.sampleRate = have.freq;
  format_.channels = have.channels;
  format_.bufferFrames = have.samples;
  log::info("audio: SDL driver '{}'", SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?");
  return true;
}

bool SdlAudioBackend::start() {
  if (!device_) return false;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudioBackend::stop() {
  if (device_) SDL_PauseAudioDevice(device_, 1);
}

void SdlAudioBackend::close() {
  // The device goes first: once it is closed no callback can still be using mixer_, which is
  // cleared last.
  if (device_) {
    SDL_CloseAudioDevice(device_);  // waits for a running callback to return
    device_ = 0;
  }
  if (subsystemUp_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemUp_ = false;
  }
  mixer_ = nullptr;
}

void SdlAudioBackend::callback(void* userdata, std::uint8_t* stream, int bytes) {
  auto* self = static_cast<SdlAudioBackend*>(userdata);
  const int channels = std::max(1, self->format_.channels);
  // One frame holds a float per channel: 4096 bytes in stereo are 4096 / (4 * 2) = 512 frames.
  const auto frames = static_cast<std::size_t>(bytes) / (sizeof(float) * static_cast<std::size_t>(channels));
  if (!self->mixer_) {
    std::memset(stream, 0, static_cast<std::size_t>(bytes));
    return;
  }
  self->mixer_->mix(reinterpret_cast<float*>(stream), frames, channels);
  self->callbacks_.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace eng::audio
