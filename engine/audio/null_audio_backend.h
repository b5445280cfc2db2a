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

  bool open(const AudioDeviceSpec& spec, Mixer& mixer) override;
  bool start() override;
  void stop() override { started_ = false; }
  void close() override;
  bool isOpen() const override { return mixer_ != nullptr; }
  bool pullsMixer() const override { return renderOnDemand_; }
  AudioDeviceSpec spec() const override { return spec_; }
  const char* name() const override { return "null"; }

  // Fills `out` (interleaved, spec().channels) from the mixer; silence unless open and started.
  void render(std::span<float> out);
  std::vector<float> render(std::size_t frames);

 private:
  bool renderOnDemand_;
  bool started_ = false;
  Mixer* mixer_ = nullptr;
  AudioDeviceSpec spec_;
};

}  // namespace eng::audio
