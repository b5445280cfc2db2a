#pragma once
// Plucked string (Karplus-Strong): a noise burst circulating in a tuned delay line whose loop
// filter takes the highs out a little more on every pass, like a real string.
#include "engine/audio/synth/rng.h"

#include <vector>

namespace eng::audio::synth {

class PluckString {
 public:
  // brightness 0..1 shapes the pluck (finger to pick); decaySeconds is the time to fall by 60 dB.
  PluckString(float sampleRate, float hz, float brightness, float decaySeconds, std::uint64_t seed);
  float next();

 private:
  std::vector<float> line_;
  std::size_t pos_ = 0;
  float frac_;     // fractional part of the loop delay, done by a first-order allpass
  float apCoef_;
  float apState_ = 0.0f, apPrevIn_ = 0.0f;
  float loss_;
  float last_ = 0.0f;
};

}  // namespace eng::audio::synth
