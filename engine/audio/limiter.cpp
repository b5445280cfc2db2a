#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace eng::audio {

Limiter::Limiter(int sampleRate, float ceiling, float releaseSeconds)
    : ceiling_(ceiling), keep_(std::exp(-1.0f / (std::max(releaseSeconds, 1e-3f) * float(sampleRate)))) {}

void Limiter::process(float* stereo, std::size_t frames) {
  // Tracked as the reduction (1 - gain), which shrinks by a factor each frame: a gain creeping
  // up towards 1 in float steps would stall short of it.
  float r = reduction_;
  for (std::size_t i = 0; i < frames * 2; i += 2) {
    if (r > 0.0f) {
      r *= keep_;
      if (r < 1e-5f) r = 0.0f;  // back to exact pass-through
    }
    const float peak = std::max(std::fabs(stereo[i]), std::fabs(stereo[i + 1]));
    if (peak * (1.0f - r) > ceiling_) r = 1.0f - ceiling_ / peak;
    if (r > 0.0f) {
      const float g = 1.0f - r;
      stereo[i] *= g;
      stereo[i + 1] *= g;
    }
  }
  reduction_ = r;
}

}  // namespace eng::audio
