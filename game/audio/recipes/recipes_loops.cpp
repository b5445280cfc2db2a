// Seamless loops. Noise beds are rendered one cross-fade longer and folded onto their start;
// discrete events (crackles, drops) wrap around the end, so nothing jumps at the seam.
#include "engine/audio/synth/envelope.h"
#include "engine/audio/synth/noise.h"
#include "engine/audio/synth/recipe_kit.h"
#include "game/audio/recipes/recipes.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <cmath>

namespace calmora::recipes {

using namespace eng::audio;
using namespace eng::audio::synth;

namespace {

// Length in seconds of the extra tail. Builder size, bed length and crossfadeLoop have to use the
// same value, since that tail is what gets blended over the head.
constexpr float kSeamFade = 0.15f;

// Keeps length away from zero, because the modulators below divide by it; a request for 0 or -3
// seconds becomes 0.5.
float loopLength(float seconds) { return std::clamp(seconds, 0.5f, 60.0f); }

}  // namespace

// One noise is filtered into the scraping tone, a second one, smoothed, roughens its gain, and a
// rectified sine shapes the strokes. A 2 second loop gets round(7.0) = 7 strokes.
ClipPtr scratch(float seconds, std::uint32_t seed) {
  const float length = loopLength(seconds);
  Rng rng = recipeRng(seed, 0x736372);
  // Whole strokes per loop, so the back-and-forth rhythm is periodic too.
  const float strokes = std::max(1.0f, std::round(length * 3.5f));
  SynthBuilder b(length + kSeamFade);
  WhiteNoise noise(rng.next()), grit(rng.next());
  Biquad high(b.rate(), FilterType::HighPass, 900.0f, 0.7f);
  Biquad band(b.rate(), FilterType::BandPass, 3200.0f, 0.6f);
  OnePole gritSmooth(b.rate());
  gritSmooth.setCutoff(120.0f);
  b.add(0.0f, length + kSeamFade, [&](float t) {
    // The raw sine changes sign after an odd number of strokes and would not match at the seam.
    // Squaring gives it a period of length / strokes and keeps pow away from a negative base.
    const float s = std::sin(3.14159265f * strokes * t / length);
    const float env = std::pow(s * s, 0.6f);
    const float rough = std::min(1.0f, std::fabs(gritSmooth.lowpass(grit.next())) * 6.0f);
    return band.process(high.process(noise.next())) * env * (0.35f + 0.65f * rough);
  });
  b.crossfadeLoop(kSeamFade);
  b.lowPass(2600.0f, 4, true);  // chalk and card, without the needle-thin top
  finishLoop(b, 0.28f);
  return b.build(fmt::format("scratch:{:.2f}:{}", length, seed));
}

ClipPtr sizzle(float seconds, std::uint32_t seed) {
  const float length = loopLength(seconds);
  Rng rng = recipeRng(seed, 0x73697a);
  SynthBuilder b(length + kSeamFade);
  WhiteNoise noise(rng.next());
  Biquad high(b.rate(), FilterType::HighPass, 5000.0f, 0.7f);
  b.add(0.0f, length + kSeamFade, [&](float t) {
    // Three full cycles per loop, so the tail moves exactly like the head; the gain stays within
    // 0.6 to 1.0.
    const float wobble = 0.8f + 0.2f * std::sin(kTwoPi * 3.0f * t / length);
    return high.process(noise.next()) * 0.12f * wobble;
  });
  b.crossfadeLoop(kSeamFade);
  // Density scales with length: 2 seconds give 90 crackles here and 6 louder pops further down.
  const int crackles = static_cast<int>(length * 45.0f);
  for (int i = 0; i < crackles; ++i) {
    // Squaring the draw favours quiet crackles: 0.5 gives 0.0375, a quarter of the top level of
    // 0.15.
    const float g = rng.uniform();
    addNoiseBurst(b, rng.uniform() * length,
                  {FilterType::BandPass, rng.range(2000.0f, 5500.0f), 1.5f, 0.0003f, rng.range(0.0005f, 0.0015f), 0.15f * g * g},
                  rng.next(), true);
  }
  for (int i = 0; i < static_cast<int>(length * 3.0f); ++i) {
    addNoiseBurst(b, rng.uniform() * length, {FilterType::BandPass, 1200.0f, 1.0f, 0.0002f, 0.003f, 0.5f}, rng.next(),
                  true);
  }
  b.lowPass(7000.0f, 4, true);
  finishLoop(b, 0.6f);
  return b.build(fmt::format("sizzle:{:.2f}:{}", length, seed));
}

ClipPtr rain(float seconds, std::uint32_t seed) {
  const float length = loopLength(seconds);
  Rng rng = recipeRng(seed, 0x7261696e);
  SynthBuilder b(length + kSeamFade, 2);
  for (int c = 0; c < 2; ++c) {  // independent beds per ear give width
    PinkNoise noise(rng.next());
    Biquad high(b.rate(), FilterType::HighPass, 500.0f, 0.7f);
    Biquad low(b.rate(), FilterType::LowPass, 7000.0f, 0.7f);
    // Assigns rather than adds, so the beds have to be written before any drop is mixed in.
    for (std::size_t f = 0; f < b.frames(); ++f) b.at(f, c) = low.process(high.process(noise.next())) * 0.5f;
  }
  // Drops go in after the fold, so positions up to length spread over the finished loop and none
  // lands in the tail that gets blended away.
  b.crossfadeLoop(kSeamFade);
  for (int i = 0; i < static_cast<int>(length * 70.0f); ++i) {
    const float g = rng.uniform();
    addTone(b, rng.uniform() * length, rng.range(2500.0f, 6000.0f), 0.0003f, rng.range(0.002f, 0.006f), 0.2f * g * g,
            rng.bipolar(), true);
  }
  for (int i = 0; i < static_cast<int>(length * 4.0f); ++i) {
    addBubble(b, rng.uniform() * length, rng.range(900.0f, 1600.0f), 0.6f, 0.012f, 0.2f, rng.bipolar() * 0.8f, true);
  }
  finishLoop(b, 0.6f, SoundRole::Ambience);
  return b.build(fmt::format("rain:{:.2f}:{}", length, seed));
}

ClipPtr wind(float seconds, std::uint32_t seed) {
  const float length = loopLength(seconds);
  Rng rng = recipeRng(seed, 0x77696e64);
  SynthBuilder b(length + kSeamFade, 2);
  const float phase = rng.uniform() * kTwoPi;
  for (int c = 0; c < 2; ++c) {
    BrownNoise brown(rng.next());
    PinkNoise pink(rng.next());
    Biquad band(b.rate());
    const float offset = static_cast<float>(c) * 0.7f;
    for (std::size_t f = 0; f < b.frames(); ++f) {
      const float t = static_cast<float>(f) / b.rate();
      const float u = kTwoPi * t / length;  // whole cycles per loop keep the movement periodic
      // Retuned every 32 frames to save the exp2 and coefficient work; frame 0 qualifies, so the
      // band is set before its first sample.
      if (f % 32 == 0) {
        // The exponent stays within +-1.3 octaves, which keeps the centre between about 171 and
        // 1034 Hz. The factors 2 and 3 must stay whole numbers or the sweep would jump at the
        // seam.
        const float centre = 420.0f * std::exp2(0.9f * std::sin(2.0f * u + phase + offset) + 0.4f * std::sin(3.0f * u + 1.0f));
        band.set(FilterType::BandPass, centre, 0.9f);
      }
      const float gust = 0.55f + 0.45f * std::sin(u + phase + offset * 0.5f);
      b.at(f, c) = band.process(0.6f * brown.next() + 0.4f * pink.next()) * gust * 3.0f;
    }
  }
  b.crossfadeLoop(kSeamFade);
  b.highPass(45.0f, 4, true);  // gusts, not a rumble that only moves the speaker
  finishLoop(b, 0.6f, SoundRole::Ambience);
  return b.build(fmt::format("wind:{:.2f}:{}", length, seed));
}

}  // namespace calmora::recipes
