/*
 * Turns a stereo input into its reverberation, one sample pair per call. The constructor sizes the
 * delay lines for the sample rate; process then mixes both inputs to one signal and feeds it to
 * both channels' filters, so the tail's stereo spread comes from the differing delays alone. Delay
 * contents persist between calls, so samples must arrive in order, and an unrelated sound needs a
 * fresh Reverb.
 */
#include "engine/audio/synth/reverb.h"

#include <algorithm>

namespace eng::audio::synth {
namespace {

// Mutually prime delays (samples at 44.1 kHz) so the comb echoes never line up into a buzz.
constexpr std::array<int, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllpasses = {556, 441, 341, 225};
constexpr int kSpread = 23;
constexpr float kInputGain = 0.015f;

// At 48 kHz, 1116 samples become 1214. The floor of 1 matters because run reads buf[pos] without
// checking for an empty buffer.
std::size_t scaled(int samples, float rate) {
  return std::max<std::size_t>(1, static_cast<std::size_t>(samples * rate / 44100.0f));
}

}  // namespace

float Reverb::Comb::run(float x, float feedback, float damp) {
  const float out = buf[pos];
  // One-pole low-pass inside the feedback path: highs fade faster on each trip. With damp 0 the
  // echo passes unfiltered.
  store = out * (1.0f - damp) + store * damp;
  buf[pos] = x + store * feedback;
  if (++pos == buf.size()) pos = 0;
  return out;
}

float Reverb::Allpass::run(float x) {
  const float delayed = buf[pos];
  buf[pos] = x + delayed * 0.5f;
  if (++pos == buf.size()) pos = 0;
  return delayed - x;
}

// Clamping the room size keeps feedback between 0.7 and 0.98; at 1 or more the combs would never
// die away.
Reverb::Reverb(float sampleRate, ReverbParams p)
    : feedback_(0.7f + 0.28f * std::clamp(p.roomSize, 0.0f, 1.0f)),
      damp_(0.4f * std::clamp(p.damping, 0.0f, 1.0f)),
      width_(std::clamp(p.width, 0.0f, 1.0f)) {
  for (std::size_t i = 0; i < kCombs.size(); ++i) {
    combL_[i].buf.assign(scaled(kCombs[i], sampleRate), 0.0f);
    combR_[i].buf.assign(scaled(kCombs[i] + kSpread, sampleRate), 0.0f);
  }
  for (std::size_t i = 0; i < kAllpasses.size(); ++i) {
    allL_[i].buf.assign(scaled(kAllpasses[i], sampleRate), 0.0f);
    allR_[i].buf.assign(scaled(kAllpasses[i] + kSpread, sampleRate), 0.0f);
  }
}

void Reverb::process(float inL, float inR, float& wetL, float& wetR) {
  const float in = (inL + inR) * kInputGain;
  float l = 0.0f, r = 0.0f;
  for (std::size_t i = 0; i < combL_.size(); ++i) {
    l += combL_[i].run(in, feedback_, damp_);
    r += combR_[i].run(in, feedback_, damp_);
  }
  for (std::size_t i = 0; i < allL_.size(); ++i) {
    l = allL_[i].run(l);
    r = allR_[i].run(r);
  }
  // Width 1 gives weights 1 and 0, keeping the channels apart; width 0 gives 0.5 each, so both
  // outputs are equal.
  const float a = 0.5f + 0.5f * width_, b = 0.5f - 0.5f * width_;
  wetL = l * a + r * b;
  wetR = r * a + l * b;
}

}  // namespace eng::audio::synth
