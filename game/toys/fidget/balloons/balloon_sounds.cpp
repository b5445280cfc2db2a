#include "game/toys/fidget/balloons/balloon_sounds.h"

#include "engine/audio/synth/envelope.h"
#include "engine/audio/synth/noise.h"
#include "engine/audio/synth/recipe_kit.h"
#include "game/toys/common/toy_sounds.h"

#include <cmath>

namespace calmora::balloon_sounds {
namespace {

using namespace eng::audio::synth;
using eng::audio::ClipPtr;

ClipPtr makePump() {
  Rng rng = recipeRng(1, 0x62616c);
  SynthBuilder b(0.42f);
  WhiteNoise air(rng.next());
  // The air's hiss rises in pitch as the plunger goes down.
  Biquad band(b.rate(), FilterType::BandPass, 900.0f, 0.9f);
  b.add(0.0f, 0.42f, [&](float t) {
    band.set(FilterType::BandPass, 700.0f + 2600.0f * t, 0.9f);
    const float env = smoothStep01(t / 0.06f) * smoothStep01((0.42f - t) / 0.18f);
    return band.process(air.next()) * env * 1.6f;
  });
  // The plunger's seal knocking at the start.
  addNoiseBurst(b, 0.0f, {FilterType::LowPass, 700.0f, 0.8f, 0.001f, 0.012f, 0.5f}, rng.next());
  addTone(b, 0.0f, 180.0f, 0.002f, 0.03f, 0.3f);
  b.blockDc();
  b.lowPass(3000.0f);  // the body of the sound without its thin, hard top
  finishOneShot(b, 0.35f, 0.04f);
  return b.build("balloon:pump");
}

ClipPtr makeBurst() {
  Rng rng = recipeRng(2, 0x62616c);
  SynthBuilder b(0.7f);
  // The crack of the skin, the boom of the air, and a short room tail.
  addNoiseBurst(b, 0.0f, {FilterType::HighPass, 1800.0f, 0.7f, 0.0002f, 0.006f, 1.0f}, rng.next());
  addNoiseBurst(b, 0.0f, {FilterType::LowPass, 1400.0f, 0.7f, 0.0005f, 0.05f, 1.1f}, rng.next());
  addNoiseBurst(b, 0.004f, {FilterType::BandPass, 400.0f, 0.9f, 0.001f, 0.12f, 0.5f}, rng.next());
  addTone(b, 0.0f, 72.0f, 0.001f, 0.09f, 0.9f);
  addTone(b, 0.0f, 130.0f, 0.001f, 0.05f, 0.4f);
  b.blockDc();
  b.highPass(40.0f, 4);  // felt, not heard: a phone speaker only strains at it
  finishOneShot(b, 0.9f, 0.08f);
  return b.build("balloon:burst");
}

}  // namespace

ClipPtr pumpStroke() {
  static const ClipPtr clip = makePump();
  return clip;
}

ClipPtr burst() {
  static const ClipPtr clip = makeBurst();
  return clip;
}

void registerSounds() {
  constexpr const char* kToy = "BALLOON";
  registerToyClip(kToy, "pumpStroke", [] { return pumpStroke(); });
  registerToyClip(kToy, "burst", [] { return burst(); }, {.transientSeconds = 0.06f});
}

}  // namespace calmora::balloon_sounds
