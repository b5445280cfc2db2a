#pragma once
// One sound source's play-heads: a main clip plus overlapping one-shots. The play-heads live here,
// advanced by unscaled frame time × pitch, so is-playing answers the same with or without a
// device. When a mixer is attached the same operations also drive mixer voices.
#include "engine/audio/audio_clip.h"
#include "engine/audio/voice_id.h"

#include <vector>

namespace eng::audio {

class Mixer;

class AudioPlayback {
 public:
  explicit AudioPlayback(Mixer* mixer = nullptr);
  ~AudioPlayback();
  AudioPlayback(AudioPlayback&& other) noexcept;
  AudioPlayback& operator=(AudioPlayback&& other) noexcept;
  AudioPlayback(const AudioPlayback&) = delete;
  AudioPlayback& operator=(const AudioPlayback&) = delete;

  // A silent source with the same clip and settings (for copies of a source made at run time).
  AudioPlayback cloneSettings() const;
  // Takes clip, loop, pitch, volume, mute and pan from `other`; stops what this one was playing.
  void copySettingsFrom(const AudioPlayback& other);

  // Changing the clip stops the main clip; one-shots go on.
  void setClip(ClipPtr clip);
  const ClipPtr& clip() const { return clip_; }

  void play();  // restarts the main clip from 0
  void playOneShot(ClipPtr clip, float volumeScale = 1.0f);
  void pause();    // keeps positions
  void unpause();  // resumes what pause() held; after stop() there is nothing to resume
  void stop();     // main clip and every one-shot

  // True while the main clip or any one-shot is sounding: false when paused, stopped or finished.
  bool isPlaying() const;
  bool isPaused() const;
  int activeOneShots() const;

  // Main clip position in seconds; 0 when it is not playing or paused.
  double time() const { return mainActive_ ? time_ : 0.0; }
  void setTime(double seconds);

  bool loop() const { return loop_; }
  void setLoop(bool loop);
  float pitch() const { return pitch_; }
  void setPitch(float pitch);  // scales rate and duration, one-shots included
  float volume() const { return volume_; }
  void setVolume(float volume);
  bool mute() const { return mute_; }
  void setMute(bool mute);
  float pan() const { return pan_; }
  void setPan(float pan);
  // Takes effect from the next play.
  Bus bus() const { return bus_; }
  void setBus(Bus bus) { bus_ = bus; }

  // Moves play-heads by unscaledDt × pitch; call once per frame with real (not scaled) time.
  void advance(double unscaledDt);

  // Moves the voices to another mixer (or none); sounding clips continue from their play-heads.
  void attach(Mixer* mixer);
  Mixer* mixer() const { return mixer_; }

 private:
  struct OneShot {
    ClipPtr clip;
    double time = 0.0;
    float volumeScale = 1.0f;
    bool paused = false;
    VoiceId voice;
  };
  static constexpr std::size_t kMaxOneShots = 32;

  float voiceVolume(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
  VoiceId startVoice(const ClipPtr& clip, float scale, bool loop, double at, bool paused) const;
  void releaseVoices();

  Mixer* mixer_ = nullptr;
  ClipPtr clip_;
  double time_ = 0.0;
  bool mainActive_ = false;
  bool mainPaused_ = false;
  VoiceId mainVoice_;
  std::vector<OneShot> oneShots_;
  bool loop_ = false;
  float pitch_ = 1.0f;
  float volume_ = 1.0f;
  bool mute_ = false;
  float pan_ = 0.0f;
  Bus bus_ = Bus::Effects;
};

}  // namespace eng::audio
