#pragma once
// Device stand-in for headless runs. By default it pulls nothing; in render-on-demand mode the
// caller pulls frames itself (tests, offline rendering) exactly as a device callback would.
#include "engine/audio/audio_backend.h"

#include <span>
#include <vector>

namespace eng::audio {

class NullAudioBackend final : public IAudioBackend {
 public:
  explicit NullAudioBackend(bool renderOnDemand = false) : renderOnDemand_(renderOnDemand) {}

  bool open(const AudioDeviceFormat& format, Mixer& mixer) override;
  bool start() override;
  void stop() override { started_ = false; }
  void close() override;
  bool isOpen() const override { return mixer_ != nullptr; }
  bool pullsMixer() const override { return renderOnDemand_; }
  AudioDeviceFormat format() const override { return format_; }
  const char* name() const override { return "null"; }

  // Fills `out` (interleaved, format().channels) from the mixer; silence unless open and started.
  void render(std::span<float> out);
  std::vector<float> render(std::size_t frames);

 private:
  bool renderOnDemand_;
  bool started_ = false;
  Mixer* mixer_ = nullptr;
  AudioDeviceFormat format_;
};

}  // namespace eng::audio
