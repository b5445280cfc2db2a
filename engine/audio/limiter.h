#pragma once
// The mixer's last stage: keeps a full pool of loud voices under the output ceiling instead of
// letting the sum clip. It reacts within the sample that would cross the ceiling (no look-ahead,
// so nothing is delayed) and lets go slowly so the level does not pump; below the ceiling, with
// no reduction pending, samples pass through untouched.
#include <cstddef>

namespace eng::audio {

class Limiter {
 public:
  static constexpr float kCeiling = 0.8913f;  // -1 dBFS

  explicit Limiter(int sampleRate, float ceiling = kCeiling, float releaseSeconds = 0.15f);

  // In place, on interleaved stereo frames; both sides share one gain so the image holds.
  void process(float* stereo, std::size_t frames);
  float gain() const { return 1.0f - reduction_; }
  float ceiling() const { return ceiling_; }

 private:
  float ceiling_;
  float keep_;  // share of the reduction left after one frame
  float reduction_ = 0.0f;
};

}  // namespace eng::audio
