#include "game/toys/calm/pendulum/pendulum_sounds.h"

#include "engine/audio/synth/recipe_kit.h"
#include "game/toys/common/toy_sounds.h"

#include <array>

namespace calmora::pendulum_sounds {
namespace {

using namespace eng::audio::synth;
using eng::audio::ClipPtr;

ClipPtr makeTick() {
  Rng rng = recipeRng(1, 0x70656e64);
  SynthBuilder b(0.16f);
  // A small steel pallet striking a wooden case: a dry knock with a short metallic ring.
  addNoiseBurst(b, 0.0f, {FilterType::BandPass, 2600.0f, 1.4f, 0.0003f, 0.005f, 0.9f}, rng.next());
  addNoiseBurst(b, 0.0f, {FilterType::LowPass, 900.0f, 0.7f, 0.0005f, 0.012f, 0.5f}, rng.next());
  static constexpr std::array<Partial, 3> ring{{{1.0f, 1.0f, 0.03f}, {2.76f, 0.5f, 0.018f}, {5.4f, 0.25f, 0.01f}}};
  addStruck(b, 0.0f, 1850.0f, ring, 0.22f);
  b.blockDc();
  finishOneShot(b, 0.5f, 0.02f);
  return b.build("pendulum:tick");
}

ClipPtr makeSnap() {
  Rng rng = recipeRng(2, 0x70656e64);
  SynthBuilder b(0.9f);
  // A latch snapping over and the brass bowl it rings, lower and longer than a tick.
  addNoiseBurst(b, 0.0f, {FilterType::HighPass, 3000.0f, 0.8f, 0.0002f, 0.004f, 0.8f}, rng.next());
  addNoiseBurst(b, 0.006f, {FilterType::BandPass, 1200.0f, 1.0f, 0.0005f, 0.01f, 0.6f}, rng.next());
  static constexpr std::array<Partial, 4> bowl{
      {{1.0f, 1.0f, 0.35f}, {2.32f, 0.55f, 0.22f}, {4.25f, 0.3f, 0.12f}, {6.63f, 0.12f, 0.06f}}};
  addStruck(b, 0.004f, 880.0f, bowl, 0.35f);
  b.blockDc();
  finishOneShot(b, 0.6f, 0.1f);
  return b.build("pendulum:snap");
}

}  // namespace

ClipPtr tick() {
  static const ClipPtr clip = makeTick();
  return clip;
}

ClipPtr snap() {
  static const ClipPtr clip = makeSnap();
  return clip;
}

void registerSounds() {
  constexpr const char* kToy = "PENDULUM";
  registerToyClip(kToy, "tick", [] { return tick(); }, {.transientSeconds = 0.06f});
  registerToyClip(kToy, "snap", [] { return snap(); }, {.transientSeconds = 0.06f});
}

}  // namespace calmora::pendulum_sounds
