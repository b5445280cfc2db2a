// Air movement and interface feedback.
#include "engine/audio/synth/envelope.h"
#include "engine/audio/synth/noise.h"
#include "engine/audio/synth/recipe_kit.h"
#include "game/audio/recipes/recipes.h"

#include <spdlog/fmt/fmt.h>

#include <cmath>

namespace calmora::recipes {

using namespace eng::audio;
using namespace eng::audio::synth;

namespace {

// Pink noise through a band that opens and closes along a skewed bell, panned across.
void airPass(SynthBuilder& b, float length, float lowHz, float highHz, float endHz, float peakAt, float panFrom,
             float panTo, std::uint64_t seed) {
  PinkNoise noise(seed);
  Biquad band(b.rate());
  std::size_t n = 0;
  const std::size_t frames = static_cast<std::size_t>(length * b.rate());
  for (std::size_t f = 0; f < frames && f < b.frames(); ++f, ++n) {
    const float t = static_cast<float>(f) / b.rate();
    const float x = t / length;
    // k climbs from 0 to 1 at peakAt and falls back to 0 at the end. With peakAt 0.7, x = 0.85
    // gives 1 - 0.15 / 0.3 = 0.5.
    const float k = x < peakAt ? x / peakAt : 1.0f - (x - peakAt) / (1.0f - peakAt);
    if (n % 16 == 0) {
      const float to = x < peakAt ? highHz : endHz;
      const float from = x < peakAt ? lowHz : highHz;
      // Past the peak k runs backwards, so 1 - k starts the second sweep at 0, from highHz, and
      // the band doesn't jump.
      const float kk = x < peakAt ? k : 1.0f - k;
      // Interpolates by ratio, so the sweep moves evenly in pitch: halfway from 600 to 2400 Hz is
      // 1200, not 1500.
      band.set(FilterType::BandPass, from * std::pow(to / from, smoothStep01(kk)), 1.2f);
    }
    const float env = smoothStep01(k);
    const float v = band.process(noise.next()) * env * env * 4.0f;
    const float pan = panFrom + (panTo - panFrom) * smoothStep01(x);
    // A balance, not a constant-power pan: the near side stays at full gain and the far side
    // drops, so pan 0.7 gives left 0.3 and right 1.
    b.at(f, 0) += v * std::min(1.0f, 1.0f - pan);
    if (b.channels() == 2) b.at(f, 1) += v * std::min(1.0f, 1.0f + pan);
  }
}

}  // namespace

// Peaks near the middle while crossing from left to right; the buffer leaves 0.05 seconds after
// the 0.6 second pass.
ClipPtr whoosh(std::uint32_t seed) {
  Rng rng = recipeRng(seed, 0x77686f);
  SynthBuilder b(0.65f, 2);
  airPass(b, 0.6f, 280.0f, rng.range(1800.0f, 2600.0f), 600.0f, rng.range(0.4f, 0.55f), -0.7f, 0.7f, rng.next());
  b.lowPass(2500.0f);  // air, not hiss
  finishOneShot(b, 0.36f, 0.03f);
  return b.build(fmt::format("whoosh:{}", seed));
}

ClipPtr uiSwoosh(std::uint32_t seed) {
  Rng rng = recipeRng(seed, 0x757377);
  SynthBuilder b(0.3f, 2);
  airPass(b, 0.28f, 600.0f, rng.range(3000.0f, 3800.0f), 2000.0f, 0.7f, -0.3f, 0.3f, rng.next());
  b.lowPass(4000.0f);
  finishOneShot(b, 0.55f, 0.02f, SoundRole::Interface);
  return b.build(fmt::format("uiSwoosh:{}", seed));
}

ClipPtr uiTap(std::uint32_t seed) {
  Rng rng = recipeRng(seed, 0x756974);
  SynthBuilder b(0.07f);
  const float hz = 1500.0f * (1.0f + 0.03f * rng.bipolar());
  addTone(b, 0.0f, hz, 0.0005f, 0.009f, 1.0f);
  // Slightly off the octave and gone sooner than the fundamental, so it colours the attack and not
  // the ring.
  addTone(b, 0.0f, hz * 2.01f, 0.0005f, 0.004f, 0.25f);
  addNoiseBurst(b, 0.0f, {FilterType::HighPass, 3000.0f, 0.7f, 0.0002f, 0.0008f, 0.3f}, rng.next());
  finishOneShot(b, 0.5f, 0.01f, SoundRole::Interface);
  return b.build(fmt::format("uiTap:{}", seed));
}

}  // namespace calmora::recipes
