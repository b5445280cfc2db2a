/*
 * Synthesizes the spinner's whirr from two filtered noises, a slow pulse and a low hum, and gives
 * the same clip to the scene and to the clip registry. makeWhirr renders a little more than the
 * two seconds it needs, uses the extra to hide the seam and sets the level; whirr() keeps the
 * result, so later calls cost nothing.
 */
#include "game/toys/fidget/spinner/spinner_sounds.h"

#include "engine/audio/synth/envelope.h"
#include "engine/audio/synth/noise.h"
#include "engine/audio/synth/oscillator.h"
#include "engine/audio/synth/recipe_kit.h"
#include "game/toys/common/toy_sounds.h"

#include <cmath>

namespace calmora::spinner_sounds {
namespace {

using namespace eng::audio::synth;
using eng::audio::ClipPtr;

constexpr float kTwoPi = 6.2831853f;

ClipPtr makeWhirr() {
  const float length = 2.0f, seam = 0.12f;
  Rng rng = recipeRng(1, 0x7370696e);
  SynthBuilder b(length + seam);
  PinkNoise air(rng.next());
  WhiteNoise hiss(rng.next());
  Biquad body(b.rate(), FilterType::BandPass, 700.0f, 0.9f);
  Biquad bearing(b.rate(), FilterType::BandPass, 5200.0f, 2.0f);
  b.add(0.0f, length + seam, [&](float t) {
    // The lobes pass the ear 12 times a second: a soft pulsing whoosh over the bearing's hiss
    // and a low hum.
    const float whoosh = 0.6f + 0.4f * std::sin(kTwoPi * 12.0f * t);
    // Over the 2 s loop the pulse makes 24 whole cycles and the hum 220 and 440, so their phases
    // meet at the loop point.
    const float hum = std::sin(kTwoPi * 110.0f * t) * 0.12f + std::sin(kTwoPi * 220.0f * t) * 0.05f;
    return body.process(air.next()) * whoosh * 1.4f + bearing.process(hiss.next()) * 0.12f + hum;
  });
  b.crossfadeLoop(seam);
  finishLoop(b, 0.45f);
  return b.build("spinner:whirr");
}

}  // namespace

ClipPtr whirr() {
  static ClipPtr c = makeWhirr();
  return c;
}

void registerSounds() {
  constexpr const char* kToy = "SPIN";
  registerToyClip(kToy, "whirr", [] { return whirr(); }, {.loop = true});
}

}  // namespace calmora::spinner_sounds
