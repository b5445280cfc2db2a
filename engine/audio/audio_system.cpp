/*
 * Ties the mixer to a device backend and keeps weak references to the playbacks it hands out.
 * start() opens the backend on the mixer and, if that backend pulls the mixer, attaches the live
 * playbacks to it; shutdown() detaches them first and then closes the device. Between the two,
 * update() moves the play-heads and frees clips the device thread has returned. The voicesEnabled_
 * flag decides whether a new playback begins attached or headless.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/null_audio_backend.h"
#include "engine/core/log.h"

namespace eng::audio {
namespace {

MixerConfig mixerConfig(const AudioSystemConfig& c) {
  MixerConfig m;
  m.sampleRate = c.sampleRate;
  m.voices = c.voices;
  // With bufferFrames at 2048 the mixer gets room for a 2048-frame block; with 512 it still gets
  // 1024.
  m.maxBlockFrames = std::max(1024, c.bufferFrames);
  return m;
}

}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<IAudioBackend> backend, AudioSystemConfig config)
    : config_(config),
      mixer_(mixerConfig(config)),
      backend_(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()) {}

AudioSystem::~AudioSystem() { shutdown(); }

bool AudioSystem::start() {
  if (voicesEnabled_) return true;
  AudioDeviceFormat wanted{config_.sampleRate, config_.channels, config_.bufferFrames};
  if (!backend_->open(wanted, mixer_) || !backend_->start()) {
    log::warn("audio: backend '{}' did not start; running without sound", backend_->name());
    backend_->close();
    backend_ = std::make_unique<NullAudioBackend>();
    return false;
  }
  // A backend that does not pull the mixer would leave its command queue undrained, so playbacks
  // stay headless with it even though start() returns true.
  voicesEnabled_ = backend_->pullsMixer();
  const AudioDeviceFormat got = backend_->format();
  log::info("audio: '{}' at {} Hz, {} channels, {} frames", backend_->name(), got.sampleRate, got.channels,
            got.bufferFrames);
  if (voicesEnabled_) attachAll(&mixer_);
  return true;
}

void AudioSystem::shutdown() {
  // Playbacks can outlive this object, so they must let go of the mixer before it is destroyed.
  attachAll(nullptr);
  voicesEnabled_ = false;
  if (backend_->isOpen()) {
    backend_->stop();
    backend_->close();
  }
  mixer_.collectGarbage();
}

void AudioSystem::setListenerVolume(float volume) { mixer_.setMasterVolume(volume); }

std::shared_ptr<AudioPlayback> AudioSystem::createPlayback() {
  auto playback = std::make_shared<AudioPlayback>(voicesEnabled_ ? &mixer_ : nullptr);
  // Pruning here as well keeps the list from growing when update() is not being called.
  std::erase_if(playbacks_, [](const auto& w) { return w.expired(); });
  playbacks_.push_back(playback);
  return playback;
}

void AudioSystem::update(double unscaledDt) {
  std::erase_if(playbacks_, [unscaledDt](const std::weak_ptr<AudioPlayback>& w) {
    auto p = w.lock();
    if (!p) return true;
    p->advance(unscaledDt);
    return false;
  });
  mixer_.collectGarbage();
}

void AudioSystem::attachAll(Mixer* mixer) {
  for (const auto& w : playbacks_) {
    if (auto p = w.lock()) p->attach(mixer);
  }
}

}  // namespace eng::audio
