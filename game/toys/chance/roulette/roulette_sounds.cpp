#include "game/toys/chance/roulette/roulette_sounds.h"

#include "engine/audio/synth/recipe_kit.h"
#include "game/toys/common/toy_sounds.h"

namespace calmora::roulette_sounds {
namespace {

using namespace eng::audio::synth;
using eng::audio::ClipPtr;

constexpr std::uint32_t kSalt = 0x72756c74;

ClipPtr makeReload() {
  Rng rng = recipeRng(1, kSalt);
  SynthBuilder b(1.45f);
  // The drum's pawl over its six notches, fast at first and slowing as the spin runs down.
  float t = 0.02f, gap = 0.035f;
  while (t < 1.2f) {
    addNoiseBurst(b, t, {FilterType::BandPass, 3600.0f, 3.0f, 0.0002f, 0.004f, 0.5f}, rng.next());
    addTone(b, t, 1900.0f, 0.0005f, 0.006f, 0.12f);
    t += gap;
    gap *= 1.06f;
  }
  // The drum swung home and locked.
  addNoiseBurst(b, 1.25f, {FilterType::LowPass, 1400.0f, 0.8f, 0.0005f, 0.02f, 0.9f}, rng.next());
  static const Partial lock[] = {{1.0f, 1.0f, 0.04f}, {2.4f, 0.5f, 0.03f}, {4.9f, 0.3f, 0.015f}};
  addStruck(b, 1.25f, 420.0f, lock, 0.6f);
  b.blockDc();
  finishOneShot(b, 0.7f, 0.03f);
  return b.build("roulette:reload");
}

ClipPtr makeClick() {
  Rng rng = recipeRng(2, kSalt);
  SynthBuilder b(0.25f);
  addNoiseBurst(b, 0.0f, {FilterType::HighPass, 2500.0f, 0.8f, 0.0002f, 0.003f, 0.8f}, rng.next());
  static const Partial metal[] = {{1.0f, 1.0f, 0.03f}, {2.76f, 0.6f, 0.02f}, {5.4f, 0.4f, 0.01f}};
  addStruck(b, 0.0f, 1250.0f, metal, 0.5f);
  addNoiseBurst(b, 0.004f, {FilterType::BandPass, 600.0f, 1.0f, 0.0005f, 0.015f, 0.3f}, rng.next());
  b.blockDc();
  b.lowPass(11000.0f, 8);  // bright, but nothing a tweeter only hisses at
  finishOneShot(b, 0.7f, 0.02f);
  return b.build("roulette:click");
}

ClipPtr makeBang() {
  Rng rng = recipeRng(3, kSalt);
  SynthBuilder b(1.3f);
  // A crack, a round boom under it and the room answering; loud, never harsh.
  addNoiseBurst(b, 0.0f, {FilterType::HighPass, 1500.0f, 0.7f, 0.0002f, 0.01f, 1.0f}, rng.next());
  addNoiseBurst(b, 0.0f, {FilterType::LowPass, 900.0f, 0.7f, 0.0005f, 0.09f, 1.2f}, rng.next());
  addTone(b, 0.0f, 58.0f, 0.001f, 0.18f, 1.0f);
  addTone(b, 0.0f, 110.0f, 0.001f, 0.08f, 0.5f);
  addNoiseBurst(b, 0.03f, {FilterType::BandPass, 500.0f, 0.8f, 0.01f, 0.35f, 0.25f}, rng.next());
  b.blockDc();
  b.highPass(40.0f, 4);  // felt, not heard: a phone speaker only strains at it
  finishOneShot(b, 0.9f, 0.2f);
  return b.build("roulette:bang");
}

}  // namespace

ClipPtr reload() {
  static const ClipPtr c = makeReload();
  return c;
}
ClipPtr click() {
  static const ClipPtr c = makeClick();
  return c;
}
ClipPtr bang() {
  static const ClipPtr c = makeBang();
  return c;
}

void registerSounds() {
  constexpr const char* kToy = "ROULETTE";
  registerToyClip(kToy, "reload", [] { return reload(); }, {.transientSeconds = kAttacksThroughout});
  registerToyClip(kToy, "click", [] { return click(); }, {.transientSeconds = 0.06f});
  registerToyClip(kToy, "bang", [] { return bang(); }, {.transientSeconds = 0.06f});
}

}  // namespace calmora::roulette_sounds
