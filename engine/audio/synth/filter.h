#pragma once
// One-pole and biquad filters. Coefficients can change every sample, which is how sweeps are done.
#include <cmath>

namespace eng::audio::synth {

class OnePole {
 public:
  explicit OnePole(float sampleRate) : sampleRate_(sampleRate) {}
  void setCutoff(float hz) { a_ = 1.0f - std::exp(-2.0f * 3.14159265f * hz / sampleRate_); }
  float lowpass(float x) { return z_ += a_ * (x - z_); }
  float highpass(float x) { return x - lowpass(x); }

 private:
  float sampleRate_;
  float a_ = 1.0f;
  float z_ = 0.0f;
};

enum class FilterType { LowPass, HighPass, BandPass, Peak };

// Direct form I biquad with the usual cookbook coefficients.
class Biquad {
 public:
  explicit Biquad(float sampleRate) : sampleRate_(sampleRate) {}
  Biquad(float sampleRate, FilterType type, float hz, float q, float gainDb = 0.0f) : sampleRate_(sampleRate) {
    set(type, hz, q, gainDb);
  }

  void set(FilterType type, float hz, float q, float gainDb = 0.0f);
  float process(float x) {
    const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  float sampleRate_;
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace eng::audio::synth
