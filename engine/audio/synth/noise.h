#pragma once
// Noise colours. Pink uses a three-pole approximation of the -3 dB/octave slope; brown is
// leaky-integrated white noise, kept centred so it cannot drift into a DC offset.
#include "engine/audio/synth/rng.h"

namespace eng::audio::synth {

class WhiteNoise {
 public:
  explicit WhiteNoise(std::uint64_t seed) : rng_(seed) {}
  float next() { return rng_.bipolar(); }

 private:
  Rng rng_;
};

class PinkNoise {
 public:
  explicit PinkNoise(std::uint64_t seed) : rng_(seed) {}
  float next() {
    const float w = rng_.bipolar();
    b0_ = 0.99765f * b0_ + w * 0.0990460f;
    b1_ = 0.96300f * b1_ + w * 0.2965164f;
    b2_ = 0.57000f * b2_ + w * 1.0526913f;
    const float v = (b0_ + b1_ + b2_ + w * 0.1848f) * 0.15f;  // about 0.2 RMS
    return v > 1.0f ? 1.0f : v < -1.0f ? -1.0f : v;
  }

 private:
  Rng rng_;
  float b0_ = 0, b1_ = 0, b2_ = 0;
};

class BrownNoise {
 public:
  explicit BrownNoise(std::uint64_t seed) : rng_(seed) {}
  float next() {
    // Leak corner near 75 Hz: deep rumble without wandering far from zero; about 0.25 RMS.
    state_ = 0.99f * state_ + 0.061f * rng_.bipolar();
    return state_ > 1.0f ? 1.0f : state_ < -1.0f ? -1.0f : state_;
  }

 private:
  Rng rng_;
  float state_ = 0;
};

}  // namespace eng::audio::synth
