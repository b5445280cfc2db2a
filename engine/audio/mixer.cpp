/*
 * Carries control calls from the game side to the voices on the device thread. Per-voice calls
 * check the id's generation against slots_ under producerMutex_ and queue a Command, while stops
 * travel through stopRequest_ and stopAllEpoch_. The device thread applies the queue first and the
 * stops second, then endVoice() publishes the finished generation in endedGeneration_, where
 * play() finds the slot free again. Game code works on slots_ and the device thread on voice
 * state; they meet through the rings and atomics.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace eng::audio {
namespace {

constexpr std::uint32_t kGenerationMask = 0xFFFFFFu;

// std::clamp lets NaN through, hence the isfinite test. The lower bound of 0 keeps a voice from
// running backwards; at 0 it holds its position.
float clampPitch(float p) { return std::isfinite(p) ? std::clamp(p, 0.0f, 8.0f) : 1.0f; }
float clampVolume(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 8.0f) : 0.0f; }
float clampPan(float p) { return std::isfinite(p) ? std::clamp(p, -1.0f, 1.0f) : 0.0f; }

}  // namespace

// Members initialise in the header's declaration order, so voices_ and commands_ have to stay
// declared ahead of the arrays and rings sized from them. With the defaults the ramp is 0.004 *
// 48000 = 192 frames.
Mixer::Mixer(MixerConfig config)
    : config_(config),
      rampFrames_(std::max(1, static_cast<int>(config.rampSeconds * std::max(config.sampleRate, 1)))),
      voices_(std::clamp(config.voices, 1, 255)),
      endedGeneration_(new std::atomic<std::uint32_t>[voices_.size()]),
      stopRequest_(new std::atomic<std::uint32_t>[voices_.size()]),
      scratch_(static_cast<std::size_t>(std::max(config.maxBlockFrames, 16)) * 2),
      limiter_(std::max(config.sampleRate, 1)),
      commands_(static_cast<std::size_t>(std::max(config.commandCapacity, 16))),
      // Every clip reference passes through a command and at most one voice, so this never fills.
      garbage_(commands_.capacity() + voices_.size() * 2 + 8),
      slots_(voices_.size()) {
  config_.sampleRate = std::max(config_.sampleRate, 1);
  config_.maxBlockFrames = static_cast<int>(scratch_.size() / 2);
  // Both start at 0, as the generations in slots_ do, so an unused slot reads as ended. play()
  // never issues 0, not even on wrap-around, so no real voice matches these initial values.
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    endedGeneration_[i].store(0);
    stopRequest_[i].store(0);
  }
  for (int b = 0; b < kBusCount; ++b) {
    busVolume_[b].store(1.0f);
    busGain_[b].store(1.0f);
  }
}

Mixer::~Mixer() = default;

bool Mixer::send(Command&& command) {
  if (commands_.push(std::move(command))) return true;
  dropped_.fetch_add(1, std::memory_order_relaxed);
  return false;
}

void Mixer::collectGarbage() {
  ClipPtr clip;
  while (garbage_.pop(clip)) clip.reset();
}

// Takes the first slot whose latest generation has been reported ended, else the oldest
// non-looping one. The slot record changes only after the command is queued, so a full queue
// leaves the current owner's id valid.
VoiceId Mixer::play(ClipPtr clip, const VoiceParams& params) {
  if (!clip) return {};
  std::lock_guard lock(producerMutex_);
  collectGarbage();
  std::size_t chosen = slots_.size();
  std::size_t oldest = slots_.size();
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].generation == endedGeneration_[i].load(std::memory_order_acquire)) {
      chosen = i;
      break;
    }
    if (!slots_[i].loop && (oldest == slots_.size() || slots_[i].startOrder < slots_[oldest].startOrder))
      oldest = i;
  }
  if (chosen == slots_.size()) chosen = oldest;
  if (chosen == slots_.size()) return {};  // every voice loops: keep the music, drop the effect

  const std::uint32_t generation = nextGeneration_;
  nextGeneration_ = (nextGeneration_ + 1) & kGenerationMask;
  if (nextGeneration_ == 0) nextGeneration_ = 1;
  const VoiceId id = VoiceId::make(static_cast<std::uint32_t>(chosen), generation);

  Command command;
  command.op = Op::Start;
  command.id = id;
  command.clip = std::move(clip);
  command.params = params;
  // stopAll() bumps the epoch under the same mutex, so a play() after it carries the new value and
  // survives, while one before it is recognisably older.
  command.stopAllEpoch = stopAllEpoch_.load(std::memory_order_relaxed);
  if (!send(std::move(command))) return {};
  slots_[chosen] = Slot{generation, ++startCounter_, params.loop};
  return id;
}

void Mixer::sendFor(VoiceId id, Op op, float value, double seconds) {
  if (!id.valid() || id.slot() >= slots_.size()) return;
  std::lock_guard lock(producerMutex_);
  collectGarbage();
  // An old id whose slot has since been given to another sound must not alter that sound.
  if (slots_[id.slot()].generation != id.generation()) return;
  // Mirrored at once because play() reads it when choosing a voice to steal.
  if (op == Op::Loop) slots_[id.slot()].loop = value != 0.0f;
  Command command;
  command.op = op;
  command.id = id;
  command.value = value;
  command.seconds = seconds;
  send(std::move(command));
}

void Mixer::stop(VoiceId id) {
  if (!id.valid() || id.slot() >= slots_.size()) return;
  std::lock_guard lock(producerMutex_);
  collectGarbage();
  if (slots_[id.slot()].generation == id.generation())
    stopRequest_[id.slot()].store(id.generation(), std::memory_order_release);
}
void Mixer::pause(VoiceId id) { sendFor(id, Op::Pause); }
void Mixer::resume(VoiceId id) { sendFor(id, Op::Resume); }
void Mixer::setVolume(VoiceId id, float volume) { sendFor(id, Op::Volume, clampVolume(volume)); }
void Mixer::setPitch(VoiceId id, float pitch) { sendFor(id, Op::Pitch, clampPitch(pitch)); }
void Mixer::setPan(VoiceId id, float pan) { sendFor(id, Op::Pan, clampPan(pan)); }
void Mixer::setLoop(VoiceId id, bool loop) { sendFor(id, Op::Loop, loop ? 1.0f : 0.0f); }
void Mixer::seek(VoiceId id, double seconds) { sendFor(id, Op::Seek, 0.0f, std::max(0.0, seconds)); }

void Mixer::stopAll() {
  std::lock_guard lock(producerMutex_);
  collectGarbage();
  // Voices already playing stop at the next block; queued starts older than this are dropped.
  stopAllEpoch_.fetch_add(1, std::memory_order_release);
}

void Mixer::setMasterVolume(float volume) { masterVolume_.store(clampVolume(volume), std::memory_order_relaxed); }

void Mixer::setBusVolume(Bus bus, float volume) {
  const auto b = static_cast<std::size_t>(bus);
  if (b < busVolume_.size()) busVolume_[b].store(std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f);
}

float Mixer::busVolume(Bus bus) const {
  const auto b = static_cast<std::size_t>(bus);
  return b < busVolume_.size() ? busVolume_[b].load(std::memory_order_relaxed) : 0.0f;
}

float Mixer::busGainNow(Bus bus) const {
  const auto b = static_cast<std::size_t>(bus);
  return b < busGain_.size() ? busGain_[b].load(std::memory_order_relaxed) : 0.0f;
}

bool Mixer::isActive(VoiceId id) const {
  if (!id.valid() || id.slot() >= slots_.size()) return false;
  std::lock_guard lock(producerMutex_);
  return slots_[id.slot()].generation == id.generation() &&
         endedGeneration_[id.slot()].load(std::memory_order_acquire) != id.generation();
}

// ---- device thread: commands ----

void Mixer::applyCommands() {
  Command command;
  while (commands_.pop(command)) apply(command);
}

void Mixer::fadeOutAndEnd(Voice& v, std::size_t slot) {
  if (v.paused) {  // silent already: no fade needed
    endVoice(slot);
    return;
  }
  // applyStops() comes back here on each mix call while the fade runs. Restarting the ramp every
  // time would keep rampLeft from reaching 0: with 128-frame calls, a 192-frame ramp would never
  // finish.
  if (v.after == After::End) return;
  v.after = After::End;
  retarget(v, false);
}

namespace {
// Wrap-safe "a happened before b" for epoch counters.
bool before(std::uint32_t a, std::uint32_t b) { return static_cast<std::int32_t>(a - b) < 0; }
}  // namespace

// Looks at each active voice directly, so a stop works even when the queue was full. The
// generation test keeps an old request from hitting the voice that now holds the slot.
void Mixer::applyStops() {
  const std::uint32_t epoch = stopAllEpoch_.load(std::memory_order_acquire);
  for (std::size_t slot = 0; slot < voices_.size(); ++slot) {
    Voice& v = voices_[slot];
    if (!v.active) continue;
    if (before(v.stopAllEpoch, epoch) || stopRequest_[slot].load(std::memory_order_acquire) == v.generation)
      fadeOutAndEnd(v, slot);
  }
}

// Operations other than Start act only on the generation they name and are ignored once it has
// ended. Gain changes break out to the shared retarget() at the end; pitch and loop return,
// needing no ramp.
void Mixer::apply(Command& command) {
  const std::size_t slot = command.id.slot();
  if (slot >= voices_.size()) return;
  Voice& v = voices_[slot];
  if (command.op == Op::Start) {
    if (before(command.stopAllEpoch, stopAllEpoch_.load(std::memory_order_acquire))) {  // played before a stopAll
      if (!garbage_.push(std::move(command.clip))) command.clip.reset();
      endedGeneration_[slot].store(command.id.generation(), std::memory_order_release);
      return;
    }
    startVoice(v, command);
    return;
  }
  if (!v.active || v.generation != command.id.generation()) return;
  switch (command.op) {
    case Op::Pause:
      // A stop in progress wins: pausing would replace After::End and keep the voice alive.
      if (v.paused || v.after == After::End) return;
      v.after = After::Pause;
      break;
    case Op::Resume:
      if (v.after == After::End) return;
      v.paused = false;
      // Resuming in the middle of a pause fade cancels it; the ramp then climbs from the gain
      // reached so far.
      if (v.after == After::Pause) v.after = After::None;
      break;
    case Op::Volume: v.volume = command.value; break;
    case Op::Pitch: v.pitch = command.value; return;
    case Op::Pan: v.pan = command.value; break;
    case Op::Loop: v.loop = command.value != 0.0f; return;
    case Op::Seek: {
      const double frames = static_cast<double>(v.clip->frames());
      v.position = command.seconds * v.clip->sampleRate();
      if (v.position >= frames) v.position = v.loop ? std::fmod(v.position, frames) : frames;
      return;
    }
    default: return;
  }
  if (v.after != After::End) retarget(v, false);
}

void Mixer::startVoice(Voice& v, Command& command) {
  const std::size_t slot = command.id.slot();
  if (v.active) {
    // Stolen: report the old generation as ended so its owner stops waiting on it.
    endedGeneration_[slot].store(v.generation, std::memory_order_release);
    // The stolen voice leaves the count here because endVoice() does not run for it; the add below
    // counts the new one.
    activeVoices_.fetch_sub(1, std::memory_order_relaxed);
  }
  if (v.clip && !garbage_.push(std::move(v.clip))) v.clip.reset();
  v.clip = std::move(command.clip);
  v.generation = command.id.generation();
  v.stopAllEpoch = command.stopAllEpoch;
  v.active = true;
  activeVoices_.fetch_add(1, std::memory_order_relaxed);
  const VoiceParams& p = command.params;
  v.volume = clampVolume(p.volume);
  v.pitch = clampPitch(p.pitch);
  v.pan = clampPan(p.pan);
  v.loop = p.loop;
  v.paused = p.paused;
  // Kept within range because mixVoice() indexes the bus arrays with it unchecked.
  v.bus = static_cast<std::uint8_t>(std::min(static_cast<int>(p.bus), kBusCount - 1));
  v.after = After::None;
  // Clip frames per output frame at pitch 1: a 44100 Hz clip on a 48000 Hz device advances 0.91875
  // per frame.
  v.rateRatio = static_cast<double>(v.clip->sampleRate()) / config_.sampleRate;
  v.position = 0.0;
  if (p.startSeconds > 0.0 && v.clip->frames() > 0) {
    const double frames = static_cast<double>(v.clip->frames());
    v.position = p.startSeconds * v.clip->sampleRate();
    if (v.position >= frames) v.position = v.loop ? std::fmod(v.position, frames) : frames;
  }
  // Attacks start at full gain: the clip's own envelope shapes them and a fade would soften clicks.
  retarget(v, true);
  // Nothing to play, as with an empty clip or a one-shot started past its end: it ends at once,
  // before mixVoice() could read a sample.
  if (v.clip->frames() == 0 || v.position >= static_cast<double>(v.clip->frames())) endVoice(slot);
}

void Mixer::endVoice(std::size_t slot) {
  Voice& v = voices_[slot];
  if (!v.active) return;
  v.active = false;
  v.rampLeft = 0;
  if (v.clip && !garbage_.push(std::move(v.clip))) v.clip.reset();
  // Published after the voice is switched off and its clip handed back, since play() may reuse the
  // slot as soon as it sees this value.
  endedGeneration_[slot].store(v.generation, std::memory_order_release);
  activeVoices_.fetch_sub(1, std::memory_order_relaxed);
}

// Works out the gains to head for from volume, pan and any pending pause or stop. A ramp starts
// from the present gain, so a change in mid-ramp does not jump: 1 to 0 over 192 frames takes off
// 1/192 per frame.
void Mixer::retarget(Voice& v, bool immediate) {
  if (v.paused) {  // a paused voice holds still; it ramps back up on resume
    v.gainL = v.gainR = 0.0f;
    v.rampLeft = 0;
    return;
  }
  const bool silent = v.paused || v.after != After::None;
  // Balance law: centre keeps the clip's own level, the far side fades out.
  const float targetL = silent ? 0.0f : v.volume * std::min(1.0f, 1.0f - v.pan);
  // Pan 0.5 gives left min(1, 0.5) = 0.5 and right min(1, 1.5) = 1, both times the volume.
  const float targetR = silent ? 0.0f : v.volume * std::min(1.0f, 1.0f + v.pan);
  if (immediate) {
    v.gainL = targetL;
    v.gainR = targetR;
    v.rampLeft = 0;
    return;
  }
  v.rampLeft = rampFrames_;
  v.stepL = (targetL - v.gainL) / rampFrames_;
  v.stepR = (targetR - v.gainR) / rampFrames_;
}

}  // namespace eng::audio
