/*
 * Turns a filter type, frequency, Q and gain into the five normalized coefficients Biquad::process
 * runs on, leaving the sample history untouched so a sweep can retune mid-signal.
 */
#include "engine/audio/synth/filter.h"

#include <algorithm>

namespace eng::audio::synth {

void Biquad::set(FilterType type, float hz, float q, float gainDb) {
  // The ceiling stays short of half the sample rate, where sin(w), and with it alpha, would
  // vanish.
  hz = std::clamp(hz, 10.0f, sampleRate_ * 0.45f);
  q = std::max(q, 0.05f);
  const float w = 2.0f * 3.14159265f * hz / sampleRate_;
  const float cw = std::cos(w), sw = std::sin(w);
  const float alpha = sw / (2.0f * q);
  float b0, b1, b2, a0, a1, a2;
  switch (type) {
    case FilterType::LowPass:
      b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
      a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
      break;
    case FilterType::HighPass:
      b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
      a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
      break;
    case FilterType::BandPass:  // peak gain 1 at the centre
      b0 = alpha, b1 = 0, b2 = -alpha;
      a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
      break;
    case FilterType::Peak:
    default: {
      // Divided by 40 because the centre gain is a squared: 6 dB gives 1.41, hence about 2.
      const float a = std::pow(10.0f, gainDb / 40.0f);
      b0 = 1 + alpha * a, b1 = -2 * cw, b2 = 1 - alpha * a;
      a0 = 1 + alpha / a, a1 = -2 * cw, a2 = 1 - alpha / a;
      break;
    }
  }
  b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = a1 / a0, a2_ = a2 / a0;
}

}  // namespace eng::audio::synth
