/*
 * Keeps the position of one main clip and of overlapping one-shots in plain fields, and mirrors
 * changes onto mixer voices when a mixer is attached. Voices start through startVoice(), which
 * turns the current settings into voice parameters; the pitch, volume and pan setters store a
 * clamped value first and then pass it to the running voices. advance() decides when a clip has
 * run out, so the play state does not depend on the mixer. attach() relies on that split: voices
 * can be dropped and rebuilt from the stored positions.
 */
#include "engine/audio/audio_playback.h"

#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng::audio {

AudioPlayback::AudioPlayback(Mixer* mixer) : mixer_(mixer) {}

AudioPlayback::~AudioPlayback() { releaseVoices(); }

AudioPlayback::AudioPlayback(AudioPlayback&& other) noexcept { *this = std::move(other); }

AudioPlayback& AudioPlayback::operator=(AudioPlayback&& other) noexcept {
  if (this == &other) return *this;
  // This object's own voices must stop while mixer_ still points at the mixer that issued them.
  releaseVoices();
  // Emptying the mixer pointer in `other` makes its destructor return early, so the voices taken
  // over here keep sounding.
  mixer_ = std::exchange(other.mixer_, nullptr);
  clip_ = std::move(other.clip_);
  time_ = other.time_;
  mainActive_ = std::exchange(other.mainActive_, false);
  mainPaused_ = std::exchange(other.mainPaused_, false);
  mainVoice_ = std::exchange(other.mainVoice_, VoiceId{});
  oneShots_ = std::move(other.oneShots_);
  other.oneShots_.clear();
  loop_ = other.loop_;
  pitch_ = other.pitch_;
  volume_ = other.volume_;
  mute_ = other.mute_;
  pan_ = other.pan_;
  return *this;
}

AudioPlayback AudioPlayback::cloneSettings() const {
  AudioPlayback copy(mixer_);
  copy.copySettingsFrom(*this);
  return copy;
}

void AudioPlayback::copySettingsFrom(const AudioPlayback& other) {
  if (this == &other) return;
  stop();
  clip_ = other.clip_;
  loop_ = other.loop_;
  pitch_ = other.pitch_;
  volume_ = other.volume_;
  mute_ = other.mute_;
  pan_ = other.pan_;
  bus_ = other.bus_;
}

VoiceId AudioPlayback::startVoice(const ClipPtr& clip, float scale, bool loop, double at, bool paused) const {
  // An empty id is a normal result: the caller keeps its play-head and simply has no voice.
  if (!mixer_ || !clip) return {};
  VoiceParams p;
  p.volume = voiceVolume(scale);
  p.pitch = pitch_;
  p.pan = pan_;
  p.loop = loop;
  p.paused = paused;
  p.startSeconds = at;
  p.bus = bus_;
  return mixer_->play(clip, p);
}

// Clips, positions and pause flags survive this, which lets attach() start the same sounds
// elsewhere; stop() clears them itself.
void AudioPlayback::releaseVoices() {
  if (!mixer_) return;
  if (mainVoice_.valid()) mixer_->stop(mainVoice_);
  for (const OneShot& s : oneShots_) mixer_->stop(s.voice);
  mainVoice_ = {};
  for (OneShot& s : oneShots_) s.voice = {};
}

void AudioPlayback::setClip(ClipPtr clip) {
  if (clip == clip_) return;
  if (mainActive_) {
    if (mixer_ && mainVoice_.valid()) mixer_->stop(mainVoice_);
    mainVoice_ = {};
    mainActive_ = mainPaused_ = false;
  }
  clip_ = std::move(clip);
  time_ = 0.0;
}

void AudioPlayback::play() {
  if (mixer_ && mainVoice_.valid()) mixer_->stop(mainVoice_);
  mainVoice_ = {};
  time_ = 0.0;
  mainPaused_ = false;
  // A clip without frames never becomes active, so advance() can wrap by the clip's length without
  // dividing by zero.
  mainActive_ = clip_ && clip_->frames() > 0;
  if (mainActive_) mainVoice_ = startVoice(clip_, 1.0f, loop_, 0.0, false);
}

void AudioPlayback::playOneShot(ClipPtr clip, float volumeScale) {
  if (!clip || clip->frames() == 0) return;
  if (oneShots_.size() >= kMaxOneShots) {  // the oldest is the quietest by now
    if (mixer_) mixer_->stop(oneShots_.front().voice);
    oneShots_.erase(oneShots_.begin());
  }
  OneShot shot;
  shot.volumeScale = std::max(0.0f, volumeScale);
  // The voice starts before the next line moves the clip away, as the move leaves `clip` null.
  shot.voice = startVoice(clip, shot.volumeScale, false, 0.0, false);
  shot.clip = std::move(clip);
  oneShots_.push_back(std::move(shot));
}

void AudioPlayback::pause() {
  if (mainActive_ && !mainPaused_) {
    mainPaused_ = true;
    if (mixer_) mixer_->pause(mainVoice_);
  }
  // Each shot has its own flag, so one started after pause() sounds at once while the earlier ones
  // stay held.
  for (OneShot& s : oneShots_) {
    if (s.paused) continue;
    s.paused = true;
    if (mixer_) mixer_->pause(s.voice);
  }
}

void AudioPlayback::unpause() {
  if (mainActive_ && mainPaused_) {
    mainPaused_ = false;
    if (mixer_) mixer_->resume(mainVoice_);
  }
  for (OneShot& s : oneShots_) {
    if (!s.paused) continue;
    s.paused = false;
    if (mixer_) mixer_->resume(s.voice);
  }
}

void AudioPlayback::stop() {
  releaseVoices();
  mainActive_ = mainPaused_ = false;
  time_ = 0.0;
  oneShots_.clear();
}

bool AudioPlayback::isPlaying() const {
  if (mainActive_ && !mainPaused_) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [](const OneShot& s) { return !s.paused; });
}

// Can be true together with isPlaying(), when a one-shot sounds beside a paused main clip.
bool AudioPlayback::isPaused() const {
  if (mainActive_ && mainPaused_) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [](const OneShot& s) { return s.paused; });
}

int AudioPlayback::activeOneShots() const { return static_cast<int>(oneShots_.size()); }

void AudioPlayback::setTime(double seconds) {
  if (!clip_) return;
  const double length = clip_->lengthSeconds();
  seconds = std::isfinite(seconds) ? std::clamp(seconds, 0.0, length) : 0.0;
  // A loop's end is its start. Without looping the position stays at the end, and the next
  // positive step in advance() finishes the clip.
  if (seconds >= length) seconds = loop_ ? 0.0 : length;
  time_ = seconds;
  if (mixer_ && mainActive_) mixer_->seek(mainVoice_, time_);
}

void AudioPlayback::setLoop(bool loop) {
  loop_ = loop;
  if (mixer_ && mainActive_) mixer_->setLoop(mainVoice_, loop);
}

void AudioPlayback::setPitch(float pitch) {
  // Pitch 0 is allowed and holds the play-heads still, so nothing finishes until it is raised.
  pitch_ = std::isfinite(pitch) ? std::clamp(pitch, 0.0f, 8.0f) : 1.0f;
  if (!mixer_) return;
  if (mainActive_) mixer_->setPitch(mainVoice_, pitch_);
  for (const OneShot& s : oneShots_) mixer_->setPitch(s.voice, pitch_);
}

void AudioPlayback::setVolume(float volume) {
  volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 8.0f) : 0.0f;
  if (!mixer_) return;
  if (mainActive_) mixer_->setVolume(mainVoice_, voiceVolume(1.0f));
  for (const OneShot& s : oneShots_) mixer_->setVolume(s.voice, voiceVolume(s.volumeScale));
}

void AudioPlayback::setMute(bool mute) {
  mute_ = mute;
  // Sends the volume again, since voiceVolume() now answers differently; volume_ itself is kept
  // for unmuting.
  setVolume(volume_);
}

void AudioPlayback::setPan(float pan) {
  pan_ = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
  if (!mixer_) return;
  if (mainActive_) mixer_->setPan(mainVoice_, pan_);
  for (const OneShot& s : oneShots_) mixer_->setPan(s.voice, pan_);
}

void AudioPlayback::advance(double unscaledDt) {
  // The negated test also turns away NaN, which would otherwise stick in the play-heads.
  if (!(unscaledDt > 0.0)) return;
  const double step = unscaledDt * pitch_;
  if (mainActive_ && !mainPaused_) {
    const double length = clip_->lengthSeconds();
    time_ += step;
    if (time_ >= length) {
      if (loop_) {
        // Keeps the overshoot so the loop stays in time: a 2 s clip at 1.9 s with a step of 0.2
        // goes to 0.1, not 0.
        time_ = std::fmod(time_, length);
      } else {
        mainActive_ = false;
        mainVoice_ = {};  // the mixer ends it on its own
        time_ = 0.0;
      }
    }
  }
  // The predicate moves each play-head as well as testing it; paused shots leave before the move.
  std::erase_if(oneShots_, [step](OneShot& s) {
    if (s.paused) return false;
    s.time += step;
    return s.time >= s.clip->lengthSeconds();
  });
}

void AudioPlayback::attach(Mixer* mixer) {
  if (mixer == mixer_) return;
  // Must run before mixer_ changes, because the ids belong to the old mixer.
  releaseVoices();
  mixer_ = mixer;
  if (!mixer_) return;
  // Position and pause flag go along, so a clip paused at 1.5 s becomes a paused voice at 1.5 s.
  if (mainActive_) mainVoice_ = startVoice(clip_, 1.0f, loop_, time_, mainPaused_);
  for (OneShot& s : oneShots_) s.voice = startVoice(s.clip, s.volumeScale, false, s.time, s.paused);
}

}  // namespace eng::audio
