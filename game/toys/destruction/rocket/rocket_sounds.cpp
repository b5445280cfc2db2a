#include "game/toys/destruction/rocket/rocket_sounds.h"

#include "engine/audio/synth/recipe_kit.h"
#include "game/toys/common/toy_sounds.h"

namespace calmora::rocket_sounds {
namespace {

using namespace eng::audio::synth;
using eng::audio::ClipPtr;

constexpr std::uint32_t kSalt = 0x726f636b;

ClipPtr makeLaunch() {
  Rng rng = recipeRng(1, kSalt);
  SynthBuilder b(1.6f);
  // The fuse's hiss and a whistle climbing as the rocket climbs, fading into the distance.
  for (int i = 0; i < 40; ++i) {
    const float t = 0.035f * static_cast<float>(i);
    const float fade = 1.0f - static_cast<float>(i) / 44.0f;
    addTone(b, t, 900.0f + 38.0f * static_cast<float>(i), 0.01f, 0.03f, 0.22f * fade);
    addNoiseBurst(b, t, {FilterType::HighPass, 3500.0f, 0.7f, 0.005f, 0.03f, 0.18f * fade}, rng.next());
  }
  b.blockDc();
  b.lowPass(3000.0f);  // the roar without a hard, thin top
  finishOneShot(b, 0.5f, 0.2f);
  return b.build("rocket:launch");
}

ClipPtr makeBurst() {
  Rng rng = recipeRng(2, kSalt);
  SynthBuilder b(2.0f);
  // A soft far boom, then the stars crackling as they fall.
  addNoiseBurst(b, 0.0f, {FilterType::LowPass, 420.0f, 0.7f, 0.003f, 0.25f, 1.0f}, rng.next());
  addTone(b, 0.0f, 55.0f, 0.004f, 0.3f, 0.8f);
  for (int i = 0; i < 90; ++i) {
    const float t = 0.15f + 1.6f * rng.uniform() * rng.uniform();
    addNoiseBurst(b, t, {FilterType::HighPass, 2500.0f + 3000.0f * rng.uniform(), 0.8f, 0.0003f, 0.004f,
                         0.25f + 0.3f * rng.uniform(), rng.bipolar() * 0.6f},
                  rng.next());
  }
  b.blockDc();
  b.lowPass(11000.0f, 8);  // bright, but nothing a tweeter only hisses at
  finishOneShot(b, 0.8f, 0.3f);
  return b.build("rocket:burst");
}

}  // namespace

ClipPtr launch() {
  static const ClipPtr c = makeLaunch();
  return c;
}
ClipPtr burst() {
  static const ClipPtr c = makeBurst();
  return c;
}

void registerSounds() {
  constexpr const char* kToy = "ROCKET";
  registerToyClip(kToy, "launch", [] { return launch(); }, {.transientSeconds = 0.1f});
  registerToyClip(kToy, "burst", [] { return burst(); }, {.transientSeconds = kAttacksThroughout});
}

}  // namespace calmora::rocket_sounds
