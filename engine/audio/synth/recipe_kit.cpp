#include "engine/audio/synth/recipe_kit.h"

#include "engine/audio/clip_measures.h"
#include "engine/audio/synth/envelope.h"
#include "engine/audio/synth/noise.h"
#include "engine/audio/synth/oscillator.h"

#include <algorithm>
#include <cmath>

namespace eng::audio::synth {
namespace {

// Events last 8 time constants; the last one glides to zero so the cut leaves no edge.
float eventLength(float attack, float tau) { return attack + tau * 8.0f; }
float tailFade(float t, float length, float tau) { return smoothStep01((length - t) / tau); }

constexpr float kMaxPeak = 0.84f;      // -1.5 dBFS
constexpr float kMaxTruePeak = 0.89f;  // -1 dBFS

}  // namespace

void addTone(SynthBuilder& b, float start, float hz, float attack, float tau, float gain, float pan, bool wrap) {
  if (hz >= b.rate() * 0.45f) return;  // above what the rate can carry: skip rather than alias
  Oscillator osc(b.rate());
  const float length = eventLength(attack, tau);
  b.add(start, length, [&](float t) { return osc.next(hz) * expDecay(t, attack, tau) * tailFade(t, length, tau); },
        gain, pan, wrap);
}

void addStruck(SynthBuilder& b, float start, float f0, std::span<const Partial> partials, float gain,
               float tauScale, float pan, bool wrap) {
  for (const Partial& p : partials) addTone(b, start, f0 * p.ratio, 0.0015f, p.tau * tauScale, gain * p.amp, pan, wrap);
}

void addNoiseBurst(SynthBuilder& b, float start, const NoiseBurst& n, std::uint64_t seed, bool wrap) {
  WhiteNoise noise(seed);
  Biquad filter(b.rate(), n.filter, n.hz, n.q);
  // Band-pass output is quieter than its input; lift it so `gain` means roughly the same for all.
  const float lift = n.filter == FilterType::BandPass ? std::sqrt(std::max(n.q, 0.5f)) * 1.5f : 1.0f;
  const float length = eventLength(n.attack, n.tau);
  b.add(start, length,
        [&](float t) {
          return filter.process(noise.next()) * expDecay(t, n.attack, n.tau) * tailFade(t, length, n.tau) * lift;
        },
        n.gain, n.pan, wrap);
}

void addBubble(SynthBuilder& b, float start, float hz, float rise, float tau, float gain, float pan, bool wrap) {
  Oscillator osc(b.rate());
  const float length = eventLength(0.001f, tau);
  b.add(start, length,
        [&](float t) {
          const float f = hz * (1.0f + rise * (1.0f - std::exp(-t / tau)));
          return osc.next(f) * expDecay(t, 0.001f, tau) * tailFade(t, length, tau);
        },
        gain, pan, wrap);
}

float targetLufs(SoundRole role) { return role == SoundRole::Effect ? kEffectLufs : kBackgroundLufs; }

void levelTo(SynthBuilder& b, SoundRole role, bool loop) {
  // Effects may differ, as a tap and a thud do, more below the target than above it; the quiet
  // roles sit in a narrow band.
  const bool effect = role == SoundRole::Effect;
  const double target = targetLufs(role), now = b.loudness(loop);
  const double top = target + (effect ? 1.5 : 0.5), bottom = target - (effect ? 3.5 : 0.5);
  if (now <= kSilenceLufs) return;
  double shift = 0.0;
  if (now > top) shift = top - now;
  if (now < bottom) shift = bottom - now;
  float g = static_cast<float>(std::pow(10.0, shift / 20.0));
  if (g > 1.0f) {
    const float samplePeak = b.peak(), between = b.truePeak(loop);
    if (samplePeak > 0.0f) g = std::min(g, kMaxPeak / samplePeak);
    if (between > 0.0f) g = std::min(g, kMaxTruePeak / between);
    g = std::max(g, 1.0f);
  }
  b.gain(g);
}

void finishOneShot(SynthBuilder& b, float peak, float fadeOutSeconds, SoundRole role) {
  b.highPass(30.0f, 2);
  b.lowPass(15000.0f);
  // The attack keeps its own crisp edge; the 2 ms of silence before it is what a player's
  // device starts on, so starting the clip never clicks.
  b.fadeIn(0.0005f);
  b.fadeOut(std::max(fadeOutSeconds, 0.003f));
  b.padStart(0.002f);
  b.normalize(std::min(peak, kMaxPeak));
  levelTo(b, role, false);
}

void finishLoop(SynthBuilder& b, float peak, SoundRole role) {
  b.removeMean();
  b.highPass(30.0f, 2, true);
  b.lowPass(15000.0f, 4, true);
  b.normalize(std::min(peak, kMaxPeak));
  levelTo(b, role, true);
}

}  // namespace eng::audio::synth
