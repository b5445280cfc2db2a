#include "engine/audio/synth/recipe_kit.h"

#include "engine/audio/synth/envelope.h"
#include "engine/audio/synth/noise.h"
#include "engine/audio/synth/oscillator.h"

#include <cmath>

namespace eng::audio::synth {
namespace {

// Events last 8 time constants; the last one glides to zero so the cut leaves no edge.
float eventLength(float attack, float tau) { return attack + tau * 8.0f; }
float tailFade(float t, float length, float tau) { return smoothStep01((length - t) / tau); }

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

void finishOneShot(SynthBuilder& b, float peak, float fadeOutSeconds) {
  b.blockDc(20.0f);
  b.fadeIn(0.0005f);
  b.fadeOut(fadeOutSeconds);
  b.normalize(peak);
}

}  // namespace eng::audio::synth
