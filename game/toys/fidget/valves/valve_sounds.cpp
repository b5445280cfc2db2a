#include "game/toys/fidget/valves/valve_sounds.h"

#include "engine/audio/synth/noise.h"
#include "engine/audio/synth/recipe_kit.h"
#include "game/toys/common/toy_sounds.h"

#include <array>
#include <cmath>
#include <string>

namespace calmora::valve_sounds {
namespace {

using namespace eng::audio::synth;
using eng::audio::ClipPtr;

ClipPtr makeRunning(int variant) {
  Rng rng = recipeRng(static_cast<std::uint32_t>(variant), 0x74617073);
  const float seconds = 3.0f;
  SynthBuilder b(seconds + 0.5f);
  WhiteNoise noise(rng.next());
  // The splash: noise in a band that wanders a little, as a stream breaks on the water.
  Biquad band(b.rate(), FilterType::BandPass, 1400.0f, 0.6f);
  Biquad low(b.rate(), FilterType::LowPass, 5000.0f, 0.7f);
  const float drift = 0.7f + 0.2f * static_cast<float>(variant);
  b.add(0.0f, seconds + 0.5f, [&](float t) {
    band.set(FilterType::BandPass, 1200.0f + 500.0f * std::sin(6.2831853f * drift * t), 0.6f);
    return low.process(band.process(noise.next())) * 0.9f;
  });
  // Bubbles popping in the basin, wrapped so the loop has no seam.
  for (int i = 0; i < 40; ++i) {
    const float at = rng.uniform() * seconds;
    addBubble(b, at, 500.0f + 900.0f * rng.uniform(), 1.6f, 0.02f + 0.02f * rng.uniform(),
              0.12f + 0.1f * rng.uniform(), 0, true);
  }
  b.crossfadeLoop(0.5f);
  b.lowPass(3500.0f, 4, true);  // the body of the sound without its thin, hard top
  finishLoop(b, 0.33f);
  return b.build("valves:running");
}

}  // namespace

ClipPtr running(int variant) {
  static const std::array<ClipPtr, 3> clips = {makeRunning(0), makeRunning(1), makeRunning(2)};
  return clips[static_cast<size_t>(variant % 3)];
}

void registerSounds() {
  constexpr const char* kToy = "ONGNUOC";
  for (int i = 0; i < 4; ++i) {
    registerToyClip(kToy, "running" + std::to_string(i), [i] { return running(i); }, {.loop = true});
  }
}

}  // namespace calmora::valve_sounds
