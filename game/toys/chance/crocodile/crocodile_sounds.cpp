/*
 * Synthesizes the toy's two clips from struck tones and noise bursts. tooth() and snap() build
 * their clip on the first call and hand out that same clip afterwards, so the teeth and jaws share
 * it. registerSounds() passes those getters on as callbacks and does not build a clip itself.
 */
#include "game/toys/chance/crocodile/crocodile_sounds.h"

#include "engine/audio/synth/noise.h"
#include "engine/audio/synth/recipe_kit.h"
#include "game/toys/common/toy_sounds.h"

namespace calmora::crocodile_sounds {
namespace {

using namespace eng::audio::synth;
using eng::audio::ClipPtr;

constexpr std::uint32_t kSalt = 0x63726f63;

// Both strikes use the same partials; the second comes 0.05 s later at 900 instead of 1900 and
// more quietly, which makes it sound like the bottom of the stroke.
ClipPtr makeTooth() {
  Rng rng = recipeRng(1, kSalt);
  SynthBuilder b(0.25f);
  // A small hollow plastic tick, then the tooth bottoming out a moment later.
  static const Partial tick[] = {{1.0f, 1.0f, 0.03f}, {2.7f, 0.5f, 0.02f}, {5.1f, 0.25f, 0.01f}};
  addStruck(b, 0.0f, 1900.0f, tick, 0.45f);
  addNoiseBurst(b, 0.0f, {FilterType::BandPass, 3200.0f, 1.2f, 0.0003f, 0.008f, 0.5f}, rng.next());
  addStruck(b, 0.05f, 900.0f, tick, 0.3f);
  b.blockDc();
  finishOneShot(b, 0.6f, 0.03f);
  return b.build("croc:tooth");
}

ClipPtr makeSnap() {
  Rng rng = recipeRng(2, kSalt);
  SynthBuilder b(0.6f);
  // The jaw's hollow clack, its spring's short rattle and a low thump of the shell.
  static const Partial shell[] = {{1.0f, 1.0f, 0.12f}, {1.8f, 0.6f, 0.08f}, {3.3f, 0.3f, 0.05f}};
  addStruck(b, 0.0f, 240.0f, shell, 0.8f);
  addNoiseBurst(b, 0.0f, {FilterType::LowPass, 2400.0f, 0.8f, 0.0004f, 0.03f, 0.9f}, rng.next());
  // The rattle's four bursts start at 0.03, 0.06, 0.09 and 0.12 s with levels 0.4, 0.2, 0.13 and
  // 0.1, so it dies away. Starting at 1 also keeps the division by i valid.
  for (int i = 1; i < 5; ++i)
    addNoiseBurst(b, 0.03f * static_cast<float>(i), {FilterType::BandPass, 1800.0f, 1.5f, 0.0003f, 0.01f, 0.4f / static_cast<float>(i)},
                  rng.next());
  b.blockDc();
  finishOneShot(b, 0.85f, 0.08f);
  return b.build("croc:snap");
}

}  // namespace

ClipPtr tooth() {
  static const ClipPtr c = makeTooth();
  return c;
}
ClipPtr snap() {
  static const ClipPtr c = makeSnap();
  return c;
}

void registerSounds() {
  // The same id as in crocodileDef(); the two have to agree for the clips to belong to that toy.
  constexpr const char* kToy = "CASAU";
  registerToyClip(kToy, "tooth", [] { return tooth(); }, {.transientSeconds = 0.06f});
  registerToyClip(kToy, "snap", [] { return snap(); }, {.transientSeconds = 0.06f});
}

}  // namespace calmora::crocodile_sounds
