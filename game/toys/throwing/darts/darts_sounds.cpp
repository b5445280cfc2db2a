#include "game/toys/throwing/darts/darts_sounds.h"

#include "engine/audio/synth/recipe_kit.h"
#include "game/toys/common/toy_sounds.h"

namespace calmora::darts_sounds {
namespace {

using namespace eng::audio::synth;
using eng::audio::ClipPtr;

constexpr std::uint32_t kSalt = 0x64617274;

ClipPtr makeLaunch() {
  Rng rng = recipeRng(1, kSalt);
  SynthBuilder b(0.35f);
  // Air past the flights: a short rising band of noise, a little brighter at its end.
  for (int i = 0; i < 6; ++i) {
    const float t = 0.02f * static_cast<float>(i);
    addNoiseBurst(b, t, {FilterType::BandPass, 900.0f + 350.0f * static_cast<float>(i), 1.6f, 0.02f, 0.05f, 0.35f},
                  rng.next());
  }
  b.blockDc();
  b.lowPass(2000.0f);  // the body of the sound without its thin, hard top
  finishOneShot(b, 0.4f, 0.05f);
  return b.build("darts:launch");
}

ClipPtr makeStranded() {
  Rng rng = recipeRng(2, kSalt);
  SynthBuilder b(0.4f);
  // The point biting into packed fibre, then the board's dull knock and the dart's quiver.
  addNoiseBurst(b, 0.0f, {FilterType::HighPass, 3000.0f, 0.8f, 0.0002f, 0.004f, 0.6f}, rng.next());
  addNoiseBurst(b, 0.001f, {FilterType::LowPass, 700.0f, 0.9f, 0.0005f, 0.03f, 1.0f}, rng.next());
  static const Partial board[] = {{1.0f, 1.0f, 0.05f}, {2.3f, 0.4f, 0.03f}, {3.9f, 0.2f, 0.015f}};
  addStruck(b, 0.0f, 180.0f, board, 0.8f);
  static const Partial quiver[] = {{1.0f, 0.5f, 0.09f}, {2.7f, 0.2f, 0.05f}};
  addStruck(b, 0.01f, 95.0f, quiver, 0.25f);
  b.blockDc();
  finishOneShot(b, 0.85f, 0.05f);
  return b.build("darts:stranded");
}

ClipPtr makeClap() {
  Rng rng = recipeRng(3, kSalt);
  SynthBuilder b(2.2f);
  // A small crowd: many hand claps at random moments that thin out, and a cheer under them.
  for (int i = 0; i < 140; ++i) {
    const float t = 1.9f * rng.uniform() * rng.uniform();
    const float hz = 900.0f + 1400.0f * rng.uniform();
    const float pan = rng.uniform() * 1.4f - 0.7f;
    addNoiseBurst(b, t, {FilterType::BandPass, hz, 1.2f, 0.0005f, 0.012f, 0.35f + 0.3f * rng.uniform(), pan},
                  rng.next());
  }
  for (int i = 0; i < 5; ++i)
    addNoiseBurst(b, 0.05f * static_cast<float>(i), {FilterType::BandPass, 500.0f + 120.0f * static_cast<float>(i), 2.0f,
                                                      0.1f, 0.5f, 0.12f},
                  rng.next());
  b.blockDc();
  finishOneShot(b, 0.75f, 0.3f);
  return b.build("darts:clap");
}

}  // namespace

ClipPtr launch() {
  static const ClipPtr c = makeLaunch();
  return c;
}
ClipPtr stranded() {
  static const ClipPtr c = makeStranded();
  return c;
}
ClipPtr clap() {
  static const ClipPtr c = makeClap();
  return c;
}

void registerSounds() {
  constexpr const char* kToy = "DARTS";
  registerToyClip(kToy, "launch", [] { return launch(); });
  registerToyClip(kToy, "stranded", [] { return stranded(); }, {.transientSeconds = 0.06f});
  registerToyClip(kToy, "clap", [] { return clap(); }, {.transientSeconds = kAttacksThroughout});
}

}  // namespace calmora::darts_sounds
