/*
 * Synthesizes the four clips in two ways: tuned notes from a shared marimba-like recipe, and a
 * chalk stroke from filtered noise. Each accessor builds its clip on the first call, keeps it in a
 * local static and returns the same clip from then on. The registered lambdas go through those
 * accessors, so the registry and direct callers share one copy.
 */
#include "game/toys/chance/tris/tris_sounds.h"

#include "engine/audio/synth/noise.h"
#include "engine/audio/synth/recipe_kit.h"
#include "game/toys/common/toy_sounds.h"

#include <algorithm>
#include <cmath>

namespace calmora::tris_sounds {
namespace {

using namespace eng::audio::synth;
using eng::audio::ClipPtr;

constexpr std::uint32_t kSalt = 0x74726973;
const Partial kMarimba[] = {{1.0f, 1.0f, 0.35f}, {3.9f, 0.25f, 0.08f}, {9.2f, 0.06f, 0.03f}};

ClipPtr notes(const char* name, std::initializer_list<float> hz, float step, float tail) {
  SynthBuilder b(step * static_cast<float>(hz.size()) + tail);
  float at = 0;
  for (float f : hz) {
    addStruck(b, at, f, kMarimba, 0.55f);
    at += step;
  }
  b.blockDc();
  finishOneShot(b, 0.7f, 0.1f);
  return b.build(name);
}

ClipPtr makeChalk() {
  Rng rng = recipeRng(1, kSalt);
  SynthBuilder b(0.32f);
  WhiteNoise dust(rng.next());
  Biquad band(b.rate(), FilterType::BandPass, 2600.0f, 1.4f);
  // A stroke of chalk: a rough, grainy hiss that judders as the stick skips over the slate.
  b.add(0.0f, 0.3f, [&](float t) {
    // A 15 ms rise avoids a hard edge at the start, then a straight fall reaches zero at 0.3 s;
    // the max stops the gain from turning negative after that.
    const float env = std::min(1.0f, t / 0.015f) * std::max(0.0f, 1.0f - t / 0.3f);
    // The gain swings between 0.2 and 1.0, 38 times a second, so the stroke stutters without
    // falling silent between skips.
    const float judder = 0.6f + 0.4f * std::sin(t * 2 * 3.14159f * 38);
    // The band's centre starts at 2200 Hz, peaks at 3100 near 0.17 s and sinks to about 2600 by
    // the end.
    band.set(FilterType::BandPass, 2200.0f + 900.0f * std::sin(t * 9), 1.4f);
    return band.process(dust.next()) * env * judder;
  });
  // The tap of the stick touching down.
  addNoiseBurst(b, 0.0f, {FilterType::LowPass, 1500.0f, 0.7f, 0.0005f, 0.012f, 0.6f}, rng.next());
  b.blockDc();
  finishOneShot(b, 0.55f, 0.04f);
  return b.build("tris:chalk");
}

}  // namespace

ClipPtr playerWins() {
  static const ClipPtr c = notes("tris:win", {523.25f, 659.25f, 783.99f, 1046.5f}, 0.1f, 0.8f);
  return c;
}
ClipPtr draw() {
  static const ClipPtr c = notes("tris:draw", {587.33f, 587.33f}, 0.18f, 0.6f);
  return c;
}
ClipPtr opponentWins() {
  static const ClipPtr c = notes("tris:lose", {493.88f, 392.0f}, 0.2f, 0.7f);
  return c;
}
ClipPtr chalk() {
  static const ClipPtr c = makeChalk();
  return c;
}

void registerSounds() {
  constexpr const char* kToy = "TRIS";
  registerToyClip(kToy, "playerWins", [] { return playerWins(); });
  registerToyClip(kToy, "draw", [] { return draw(); });
  registerToyClip(kToy, "opponentWins", [] { return opponentWins(); });
  registerToyClip(kToy, "chalk", [] { return chalk(); }, {.transientSeconds = kAttacksThroughout});
}

}  // namespace calmora::tris_sounds
