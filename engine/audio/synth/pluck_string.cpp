/*
 * Fills a delay line with about one period of smoothed noise, then reads it round and round,
 * writing each sample back averaged, attenuated and allpass-delayed, so pitch and decay both come
 * from the loop.
 */
#include "engine/audio/synth/pluck_string.h"

#include <algorithm>
#include <cmath>

namespace eng::audio::synth {

PluckString::PluckString(float sampleRate, float hz, float brightness, float decaySeconds, std::uint64_t seed) {
  hz = std::clamp(hz, 20.0f, sampleRate / 4.0f);
  // Loop delay = line + 0.5 (two-point average) + allpass delay.
  const float period = sampleRate / hz - 0.5f;
  // At a rate of 44100 and 441 Hz the period is 99.5, so whole is 99, frac_ 0.5 and apCoef_ one
  // third.
  auto whole = static_cast<std::size_t>(std::floor(period - 0.1f));
  frac_ = period - static_cast<float>(whole);  // in [0.1, 1.1): keeps the allpass well-behaved
  apCoef_ = (1.0f - frac_) / (1.0f + frac_);
  whole = std::max<std::size_t>(whole, 2);
  line_.assign(whole, 0.0f);
  // Per-period gain that reaches -60 dB after decaySeconds.
  loss_ = std::pow(10.0f, -3.0f / (decaySeconds * hz));

  Rng rng(seed);
  const float smooth = 1.0f - std::clamp(brightness, 0.05f, 1.0f);
  float lp = 0.0f;
  for (float& s : line_) {
    lp += (1.0f - smooth) * (rng.bipolar() - lp);
    s = lp;
  }
  // The averaging filter passes a constant unchanged, so an offset left here would last as long as
  // the note.
  float mean = 0.0f;
  for (float s : line_) mean += s;
  mean /= static_cast<float>(line_.size());
  float peak = 1e-6f;
  for (float& s : line_) peak = std::max(peak, std::fabs(s -= mean));
  for (float& s : line_) s /= peak;
}

float PluckString::next() {
  const float out = line_[pos_];
  const float averaged = 0.5f * (out + last_) * loss_;
  last_ = out;
  const float ap = apCoef_ * averaged + apPrevIn_ - apCoef_ * apState_;
  apPrevIn_ = averaged;
  apState_ = ap;
  line_[pos_] = ap;
  if (++pos_ == line_.size()) pos_ = 0;
  return out;
}

}  // namespace eng::audio::synth
