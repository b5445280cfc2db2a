#pragma once
// Fixed pool of voices summed into the device buffer. The game thread calls the control methods,
// which only enqueue commands; the device thread calls mix(), which drains the queue and sums the
// voices without locking or touching the heap. Clip references the device thread is done with come
// back through a second ring and are released on the game thread.
#include "engine/audio/audio_clip.h"
#include "engine/audio/limiter.h"
#include "engine/audio/spsc_ring.h"
#include "engine/audio/voice_id.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace eng::audio {

struct MixerConfig {
  int sampleRate = 48000;
  int voices = 64;            // at most 255
  int maxBlockFrames = 1024;  // larger requests are mixed in several passes
  int commandCapacity = 1024;
  float rampSeconds = 0.004f;  // fade applied to stop, pause and gain changes so they never click
  float busSweepSeconds = 0.05f;  // a bus gain takes this long to cross its whole range
};

class Mixer {
 public:
  explicit Mixer(MixerConfig config = {});
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Game side. Safe from any thread except the device callback. Returns an invalid id when the
  // clip is null or the command queue is full; steals the oldest non-looping voice when all are busy.
  // Stops bypass the queue, so they are never lost; other changes are dropped (and counted)
  // only if the queue is full because nothing is mixing.
  VoiceId play(ClipPtr clip, const VoiceParams& params = {});
  void stop(VoiceId id);
  void pause(VoiceId id);
  void resume(VoiceId id);
  void setVolume(VoiceId id, float volume);
  void setPitch(VoiceId id, float pitch);
  void setPan(VoiceId id, float pan);
  void setLoop(VoiceId id, bool loop);
  void seek(VoiceId id, double seconds);
  void stopAll();
  void setMasterVolume(float volume);
  float masterVolume() const { return masterVolume_.load(std::memory_order_relaxed); }
  // A bus gain glides to its target at a bounded rate, so a slider dragged fast never clicks.
  void setBusVolume(Bus bus, float volume);
  float busVolume(Bus bus) const;
  // The gain the device thread reached at the end of its last block.
  float busGainNow(Bus bus) const;

  // True from play() until the device thread reports the voice ended (or it was stolen).
  bool isActive(VoiceId id) const;
  int activeVoices() const { return activeVoices_.load(std::memory_order_relaxed); }
  std::uint64_t droppedCommands() const { return dropped_.load(std::memory_order_relaxed); }
  // Releases clips the device thread has finished with; every game-side call also does this.
  void collectGarbage();

  // Device side: overwrite `out` with `frames` interleaved frames of 1 or 2 channels.
  void mix(float* out, std::size_t frames, int channels = 2);
  void mixInt16(std::int16_t* out, std::size_t frames, int channels = 2);

  int sampleRate() const { return config_.sampleRate; }
  int voiceCount() const { return static_cast<int>(voices_.size()); }

 private:
  enum class Op : std::uint8_t { Start, Pause, Resume, Volume, Pitch, Pan, Loop, Seek };
  struct Command {
    Op op = Op::Pause;
    VoiceId id;
    std::uint32_t stopAllEpoch = 0;
    ClipPtr clip;
    VoiceParams params;
    float value = 0.0f;
    double seconds = 0.0;
  };
  enum class After : std::uint8_t { None, Pause, End };
  struct Voice {
    ClipPtr clip;
    std::uint32_t generation = 0;
    std::uint32_t stopAllEpoch = 0;
    bool active = false;
    bool paused = false;
    bool loop = false;
    After after = After::None;
    double position = 0.0;  // in clip frames
    double rateRatio = 1.0;
    float volume = 1.0f, pitch = 1.0f, pan = 0.0f;
    float gainL = 0.0f, gainR = 0.0f, stepL = 0.0f, stepR = 0.0f;
    int rampLeft = 0;
    std::uint8_t bus = 0;
  };
  struct Slot {  // game-side view of a voice
    std::uint32_t generation = 0;
    std::uint64_t startOrder = 0;
    bool loop = false;
  };

  bool send(Command&& command);  // expects producerMutex_ held
  void sendFor(VoiceId id, Op op, float value = 0.0f, double seconds = 0.0);
  void applyCommands();
  void applyStops();
  void fadeOutAndEnd(Voice& voice, std::size_t slot);
  void apply(Command& command);
  void startVoice(Voice& voice, Command& command);
  void endVoice(std::size_t slot);
  void retarget(Voice& voice, bool immediate);
  void mixVoice(Voice& voice, std::size_t slot, float* acc, std::size_t frames);
  void mixBlock(float* acc, std::size_t frames);

  MixerConfig config_;
  int rampFrames_;
  std::vector<Voice> voices_;  // device thread only
  std::unique_ptr<std::atomic<std::uint32_t>[]> endedGeneration_;
  std::unique_ptr<std::atomic<std::uint32_t>[]> stopRequest_;  // generation asked to stop, per slot
  std::atomic<std::uint32_t> stopAllEpoch_{0};  // bumped by stopAll(); voices remember theirs
  std::vector<float> scratch_;
  float masterGain_ = 1.0f;
  Limiter limiter_;
  // Per block: each bus's gain at the block's first frame and its change per frame.
  std::array<float, kBusCount> busFrom_{}, busStep_{};
  std::array<std::atomic<float>, kBusCount> busVolume_{};
  std::array<std::atomic<float>, kBusCount> busGain_{};

  SpscRing<Command> commands_;
  SpscRing<ClipPtr> garbage_;
  std::atomic<float> masterVolume_{1.0f};
  std::atomic<int> activeVoices_{0};
  std::atomic<std::uint64_t> dropped_{0};

  mutable std::mutex producerMutex_;  // never taken by the device thread
  std::vector<Slot> slots_;
  std::uint32_t nextGeneration_ = 1;
  std::uint64_t startCounter_ = 0;
};

}  // namespace eng::audio
