#pragma once
// The audio layer: one mixer, one device backend, and the playbacks handed out to sources.
// Without a working device it runs headless: playbacks keep their play-heads and nothing sounds.
#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_playback.h"
#include "engine/audio/mixer.h"

#include <memory>
#include <vector>

namespace eng::audio {

struct AudioSystemConfig {
  int sampleRate = 48000;
  int channels = 2;
  int bufferFrames = 512;
  int voices = 64;
};

class AudioSystem {
 public:
  // A null backend means headless.
  explicit AudioSystem(std::unique_ptr<IAudioBackend> backend = nullptr, AudioSystemConfig config = {});
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Opens and starts the device. On failure logs, falls back to headless and returns false.
  bool start();
  void shutdown();
  bool headless() const { return !voicesEnabled_; }

  // Global volume of everything, music included (0 mutes the game).
  void setListenerVolume(float volume);
  float listenerVolume() const { return mixer_.masterVolume(); }

  // Playbacks stay valid after the system is gone; they then continue headless.
  std::shared_ptr<AudioPlayback> createPlayback();
  // Once per frame with unscaled time: advances every live playback and releases finished clips.
  void update(double unscaledDt);

  Mixer& mixer() { return mixer_; }
  IAudioBackend& backend() { return *backend_; }

 private:
  void attachAll(Mixer* mixer);

  AudioSystemConfig config_;
  Mixer mixer_;
  std::unique_ptr<IAudioBackend> backend_;
  bool voicesEnabled_ = false;
  std::vector<std::weak_ptr<AudioPlayback>> playbacks_;
};

}  // namespace eng::audio
