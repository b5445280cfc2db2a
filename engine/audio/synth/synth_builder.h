#pragma once
// A float buffer that sounds are rendered into, with the finishing steps every recipe needs
// (DC removal, edge fades, reverb, seamless looping), ending in an AudioClip.
#include "engine/audio/audio_clip.h"
#include "engine/audio/precise_biquad.h"
#include "engine/audio/synth/reverb.h"

#include <cstddef>
#include <string>
#include <vector>

namespace eng::audio::synth {

inline constexpr int kSynthRate = 48000;

class SynthBuilder {
 public:
  SynthBuilder(float seconds, int channels = 1, int sampleRate = kSynthRate);

  int sampleRate() const { return sampleRate_; }
  float rate() const { return static_cast<float>(sampleRate_); }
  int channels() const { return channels_; }
  std::size_t frames() const { return frames_; }
  std::size_t frameAt(float seconds) const;
  float& at(std::size_t frame, int channel = 0) { return data_[frame * channels_ + channel]; }
  float at(std::size_t frame, int channel = 0) const { return data_[frame * channels_ + channel]; }

  // Adds `fn(t)` (t in seconds since `start`) for `seconds`, placed by a balance pan in stereo.
  // Writing past the end wraps around when `wrap` is set: a loop's tails fold onto its start.
  template <typename Fn>
  void add(float start, float seconds, Fn&& fn, float gain = 1.0f, float pan = 0.0f, bool wrap = false) {
    const std::size_t first = frameAt(start);
    const std::size_t count = static_cast<std::size_t>(seconds * rate());
    const float gl = gain * (pan > 0.0f ? 1.0f - pan : 1.0f);
    const float gr = gain * (pan < 0.0f ? 1.0f + pan : 1.0f);
    for (std::size_t i = 0; i < count; ++i) {
      std::size_t f = first + i;
      if (f >= frames_) {
        if (!wrap) break;
        f %= frames_;
      }
      const float v = fn(static_cast<float>(i) / rate());
      if (channels_ == 1) {
        data_[f] += v * gain;
      } else {
        data_[f * 2] += v * gl;
        data_[f * 2 + 1] += v * gr;
      }
    }
  }

  void mixIn(const SynthBuilder& other, float start, float gain = 1.0f, bool wrap = false);
  void gain(float g);
  float peak() const;
  void normalize(float targetPeak);
  void saturate(float drive);
  // High-passes below `hz` so slow content leaves no offset; call before the edge fades.
  void blockDc(float hz = 20.0f);
  void removeMean();  // exact, for loops, which have no edges to protect
  // Butterworth filters (order 2, 4 or 8) over the whole buffer; `periodic` filters it as the
  // loop it is, so the seam stays seamless.
  void highPass(float hz, int order = 4, bool periodic = false);
  void lowPass(float hz, int order = 4, bool periodic = false);
  // As the clip will measure: integrated loudness (LUFS) and the peak between samples.
  double loudness(bool loop) const;
  float truePeak(bool loop) const;
  void fadeIn(float seconds);
  // Puts `seconds` of silence before the sound, which then starts that much later.
  void padStart(float seconds);
  void fadeOut(float seconds);
  // Adds reverb to the buffer in place. For loops, the input is treated as periodic so the tail
  // of the end rings on into the start.
  void reverb(const ReverbParams& params, float wet, bool periodic = false);
  // Makes the buffer a seamless loop `seconds` shorter: its last `seconds` cross-fade into its start.
  void crossfadeLoop(float seconds);

  ClipPtr build(std::string name) const;

 private:
  void filter(const PreciseChain& design, bool periodic);

  int sampleRate_;
  int channels_;
  std::size_t frames_;
  std::vector<float> data_;
};

}  // namespace eng::audio::synth
