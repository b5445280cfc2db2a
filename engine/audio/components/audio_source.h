#pragma once
// A sound source on a scene object. Play restarts from the start; one-shots overlap; pause
// keeps the position; disabling stops it; enabling with playOnAwake plays from the start.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_playback.h"
#include "engine/scene/component.h"

#include <memory>

namespace eng {

class AudioSource : public Component {
  ENG_COMPONENT(AudioSource)
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& o);

  audio::ClipPtr clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;
  audio::Bus bus = audio::Bus::Effects;

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  void PlayOneShot(const audio::ClipPtr& oneShot, float volumeScale = 1.0f);
  bool isPlaying() const;
  double time() const;
  void setTime(double seconds);

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  audio::AudioPlayback& playback();
  void applySettings();
  std::shared_ptr<audio::AudioPlayback> playback_;
};

// The listener's volume multiplies every source, music included.
namespace AudioListener {
float volume();
void setVolume(float v);
// A bus's share of the listener volume (0 to 1), applied with a glide.
float busVolume(audio::Bus bus);
void setBusVolume(audio::Bus bus, float v);
}  // namespace AudioListener

}  // namespace eng
