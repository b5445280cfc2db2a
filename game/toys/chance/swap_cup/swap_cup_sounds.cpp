/*
 * Synthesizes the toy's two clips from noise and struck tones. The make functions render a clip,
 * while slide and lift keep it in a static, so the first call pays for the synthesis and later
 * calls return the same clip. registerSounds hands the registry functions that go through the same
 * statics.
 */
#include "game/toys/chance/swap_cup/swap_cup_sounds.h"

#include "engine/audio/synth/noise.h"
#include "engine/audio/synth/recipe_kit.h"
#include "game/toys/common/toy_sounds.h"

#include <algorithm>
#include <cmath>

namespace calmora::swap_cup_sounds {
namespace {

using namespace eng::audio::synth;
using eng::audio::ClipPtr;

constexpr std::uint32_t kSalt = 0x63757073;

ClipPtr makeSlide() {
  Rng rng = recipeRng(1, kSalt);
  SynthBuilder b(0.4f);
  // Noise and filter live outside the lambda, so their state carries on from sample to sample.
  WhiteNoise cloth(rng.next());
  Biquad band(b.rate(), FilterType::BandPass, 900.0f, 0.8f);
  // A soft swish that swells and fades as the cups cross.
  b.add(0.0f, 0.38f, [&](float t) {
    // Half a sine over 0.38 s: silent at both ends and full at 0.19 s, where the filter centre
    // reaches 700 + 900 = 1600 Hz.
    const float env = std::sin(3.14159f * std::min(1.0f, t / 0.38f));
    band.set(FilterType::BandPass, 700.0f + 900.0f * env, 0.8f);
    return band.process(cloth.next()) * env * env * 0.9f;
  });
  b.blockDc();
  b.lowPass(2500.0f);  // the body of the sound without its thin, hard top
  finishOneShot(b, 0.37f, 0.03f);
  return b.build("cups:slide");
}

ClipPtr makeLift() {
  Rng rng = recipeRng(2, kSalt);
  SynthBuilder b(0.5f);
  static const Partial hollow[] = {{1.0f, 1.0f, 0.09f}, {2.3f, 0.4f, 0.05f}, {3.9f, 0.2f, 0.03f}};
  addStruck(b, 0.0f, 330.0f, hollow, 0.6f);
  addNoiseBurst(b, 0.0f, {FilterType::LowPass, 1600.0f, 0.7f, 0.0005f, 0.015f, 0.4f}, rng.next());
  b.blockDc();
  finishOneShot(b, 0.6f, 0.05f);
  return b.build("cups:lift");
}

}  // namespace

ClipPtr slide() {
  static const ClipPtr c = makeSlide();
  return c;
}
ClipPtr lift() {
  static const ClipPtr c = makeLift();
  return c;
}

void registerSounds() {
  constexpr const char* kToy = "SWAPCUP";
  registerToyClip(kToy, "slide", [] { return slide(); });
  registerToyClip(kToy, "lift", [] { return lift(); });
}

}  // namespace calmora::swap_cup_sounds
