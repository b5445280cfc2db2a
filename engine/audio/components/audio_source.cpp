/*
 * Plays a clip for a scene object by driving one AudioPlayback, made on first need and kept until
 * onDestroy. The public fields are plain values: assigning them changes nothing audible until Play
 * or PlayOneShot copies them over through applySettings. Queries and stops never create the
 * playback, so before it exists they report silence or do nothing.
 */
#include "engine/audio/components/audio_source.h"

#include "engine/audio/components/audio_runtime.h"

#include <algorithm>

namespace eng {

// Leaves playback_ null, so a copy gets its own play-head instead of sharing the original's.
AudioSource::AudioSource(const AudioSource& o)
    : Component(o), clip(o.clip), volume(o.volume), pitch(o.pitch), loop(o.loop), mute(o.mute),
      playOnAwake(o.playOnAwake), bus(o.bus) {}

audio::AudioPlayback& AudioSource::playback() {
  if (!playback_) {
    auto* rt = audio::AudioRuntime::current();
    // With no current context the source still gets a playback, one that no AudioSystem created;
    // it is kept even if a runtime appears later.
    playback_ = rt ? rt->system().createPlayback() : std::make_shared<audio::AudioPlayback>();
  }
  return *playback_;
}

void AudioSource::applySettings() {
  auto& p = playback();
  if (p.clip() != clip) p.setClip(clip);
  p.setVolume(std::clamp(volume, 0.0f, 1.0f));
  p.setPitch(pitch);
  p.setLoop(loop);
  p.setMute(mute);
  p.setBus(bus);
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) return;
  applySettings();
  playback().play();
}

void AudioSource::Stop() {
  if (playback_) playback_->stop();
}

void AudioSource::Pause() {
  if (playback_) playback_->pause();
}

void AudioSource::UnPause() {
  if (playback_) playback_->unpause();
}

void AudioSource::PlayOneShot(const audio::ClipPtr& oneShot, float volumeScale) {
  if (!isActiveAndEnabled() || !oneShot) return;
  applySettings();
  playback().playOneShot(oneShot, volumeScale);
}

bool AudioSource::isPlaying() const { return playback_ && playback_->isPlaying(); }

double AudioSource::time() const { return playback_ ? playback_->time() : 0.0; }

void AudioSource::setTime(double seconds) {
  if (playback_) playback_->setTime(seconds);
}

void AudioSource::onEnable() {
  // The play-head is made here, so the first sound a toy plays in the middle of a frame (a
  // voice used for the first time) touches no heap.
  playback();
  if (playOnAwake && clip) Play();
}

void AudioSource::onDisable() { Stop(); }

void AudioSource::onDestroy() {
  // Stopped first because ownership is shared: dropping this reference alone need not destroy the
  // playback.
  if (playback_) playback_->stop();
  playback_.reset();
}

namespace AudioListener {
float volume() {
  auto* rt = audio::AudioRuntime::current();
  return rt ? rt->system().listenerVolume() : 1.0f;
}
void setVolume(float v) {
  // Without a current context the value is dropped, and volume() goes on reporting 1.
  if (auto* rt = audio::AudioRuntime::current()) rt->system().setListenerVolume(std::clamp(v, 0.0f, 1.0f));
}
float busVolume(audio::Bus bus) {
  auto* rt = audio::AudioRuntime::current();
  return rt ? rt->system().mixer().busVolume(bus) : 1.0f;
}
void setBusVolume(audio::Bus bus, float v) {
  if (auto* rt = audio::AudioRuntime::current()) rt->system().mixer().setBusVolume(bus, v);
}
}  // namespace AudioListener

}  // namespace eng
