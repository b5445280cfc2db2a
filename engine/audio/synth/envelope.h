#pragma once
// Envelopes evaluated at a time in seconds, so renderers can be written as plain functions of t.
#include <algorithm>
#include <cmath>

namespace eng::audio::synth {

struct Adsr {
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 0.7f;
  float release = 0.2f;

  // `gateOff` is when the key is released; the release starts from wherever the envelope is then.
  float at(float t, float gateOff) const {
    if (t < 0.0f) return 0.0f;
    if (t >= gateOff) {
      const float level = held(gateOff);
      const float r = (t - gateOff) / std::max(release, 1e-5f);
      return r >= 1.0f ? 0.0f : level * (1.0f - r) * (1.0f - r);
    }
    return held(t);
  }
  float length(float gateOff) const { return gateOff + release; }

 private:
  float held(float t) const {
    if (t < attack) return t / std::max(attack, 1e-5f);
    const float d = (t - attack) / std::max(decay, 1e-5f);
    return sustain + (1.0f - sustain) * std::exp(-4.0f * d);
  }
};

// Linear attack then exponential decay with time constant `tau`: the shape of struck things.
inline float expDecay(float t, float attack, float tau) {
  if (t < 0.0f) return 0.0f;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / tau);
}

// Exponential glide from `from` to `to` with time constant `tau` (pitch drops, filter closes).
inline float expSweep(float t, float from, float to, float tau) {
  return to + (from - to) * std::exp(-std::max(t, 0.0f) / tau);
}

// Linear ramp from `from` to `to` over `duration`, then held.
inline float linSweep(float t, float from, float to, float duration) {
  const float k = std::clamp(t / duration, 0.0f, 1.0f);
  return from + (to - from) * k;
}

// Raised-cosine fade: 0 at x = 0, 1 at x = 1, with zero slope at both ends.
inline float smoothStep01(float x) {
  x = std::clamp(x, 0.0f, 1.0f);
  return 0.5f - 0.5f * std::cos(x * 3.14159265f);
}

}  // namespace eng::audio::synth
