#pragma once
// Numbers a listener would otherwise judge by ear: level, offset, edges, seams, pitch.
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace eng::audio::testing {

inline std::vector<float> channel(const AudioClip& clip, int c) {
  std::vector<float> out(clip.frames());
  for (std::size_t f = 0; f < clip.frames(); ++f) out[f] = clip.sample(f, c);
  return out;
}

inline float peak(const std::vector<float>& x) {
  float p = 0.0f;
  for (float v : x) p = std::max(p, std::fabs(v));
  return p;
}

inline double rms(const std::vector<float>& x) {
  double s = 0.0;
  for (float v : x) s += double(v) * v;
  return x.empty() ? 0.0 : std::sqrt(s / x.size());
}

inline double mean(const std::vector<float>& x) {
  double s = 0.0;
  for (float v : x) s += v;
  return x.empty() ? 0.0 : s / x.size();
}

// RMS of sample-to-sample steps: the scale a seam jump is compared with.
inline double stepRms(const std::vector<float>& x) {
  double s = 0.0;
  for (std::size_t i = 1; i < x.size(); ++i) s += double(x[i] - x[i - 1]) * (x[i] - x[i - 1]);
  return x.size() > 1 ? std::sqrt(s / (x.size() - 1)) : 0.0;
}

// Power of one frequency (Goertzel), normalised so a full-scale sine gives about 0.25.
inline double powerAt(const std::vector<float>& x, double hz, double rate) {
  const double w = 2.0 * std::numbers::pi * hz / rate, coeff = 2.0 * std::cos(w);
  double s1 = 0.0, s2 = 0.0;
  for (float v : x) {
    const double s = v + coeff * s1 - s2;
    s2 = s1;
    s1 = s;
  }
  const double p = s1 * s1 + s2 * s2 - coeff * s1 * s2;
  return p / (double(x.size()) * x.size());
}

// Brightness as one frequency: the sine whose step-to-level ratio matches the signal's
// (a sine of f has step RMS / RMS = 2·sin(πf/rate)). Higher means brighter.
inline double roughFrequency(const std::vector<float>& x, double rate) {
  const double r = rms(x);
  return r > 0 ? std::asin(std::min(1.0, stepRms(x) / (2.0 * r))) * rate / std::numbers::pi : 0.0;
}

}  // namespace eng::audio::testing
