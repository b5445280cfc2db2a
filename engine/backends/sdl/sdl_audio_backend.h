#pragma once
// Sound device through SDL: its callback thread pulls float frames straight from the Mixer.
// SDL converts to whatever the hardware wants, so the mixer always runs at the requested rate.
#include "engine/audio/audio_backend.h"

#include <atomic>
#include <cstdint>

namespace eng::audio {

class SdlAudioBackend final : public IAudioBackend {
 public:
  SdlAudioBackend() = default;
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  bool open(const AudioDeviceFormat& format, Mixer& mixer) override;
  bool start() override;
  void stop() override;
  void close() override;
  bool isOpen() const override { return device_ != 0; }
  bool pullsMixer() const override { return true; }
  AudioDeviceFormat format() const override { return format_; }
  const char* name() const override { return "sdl"; }

  // Number of callbacks served so far (diagnostics: proves the device thread is running).
  std::uint64_t callbacks() const { return callbacks_.load(std::memory_order_relaxed); }

 private:
  static void callback(void* self, std::uint8_t* stream, int bytes);

  std::uint32_t device_ = 0;
  bool subsystemUp_ = false;
  Mixer* mixer_ = nullptr;
  AudioDeviceFormat format_;
  std::atomic<std::uint64_t> callbacks_{0};
};

}  // namespace eng::audio
