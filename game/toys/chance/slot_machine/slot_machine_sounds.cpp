#include "game/toys/chance/slot_machine/slot_machine_sounds.h"

#include "engine/audio/synth/noise.h"
#include "engine/audio/synth/recipe_kit.h"
#include "game/toys/common/toy_sounds.h"

#include <algorithm>

namespace calmora::slot_machine_sounds {
namespace {

using namespace eng::audio::synth;
using eng::audio::ClipPtr;

constexpr std::uint32_t kSalt = 0x736c6f74;

ClipPtr makePull() {
  Rng rng = recipeRng(1, kSalt);
  SynthBuilder b(0.55f);
  // The pawl ticking over the ratchet as the arm goes down, faster as it is tugged.
  float t = 0;
  for (int i = 0; i < 7; ++i) {
    addNoiseBurst(b, t, {FilterType::BandPass, 3200.0f + 180.0f * static_cast<float>(i), 2.5f, 0.0003f, 0.006f, 0.45f},
                  rng.next());
    t += 0.034f - 0.002f * static_cast<float>(i);
  }
  // The arm hitting its stop: a dull metal clunk.
  addNoiseBurst(b, t, {FilterType::LowPass, 900.0f, 0.8f, 0.0006f, 0.03f, 0.9f}, rng.next());
  static const Partial clunk[] = {{1.0f, 1.0f, 0.05f}, {2.7f, 0.4f, 0.03f}, {5.1f, 0.25f, 0.015f}};
  addStruck(b, t, 140.0f, clunk, 0.7f);
  b.blockDc();
  finishOneShot(b, 0.75f, 0.03f);
  return b.build("slot:pull");
}

ClipPtr makeSpin() {
  Rng rng = recipeRng(2, kSalt);
  const float length = 1.9f;
  SynthBuilder b(length + 0.1f);
  // Ticks of the reels' detents: 40 a second at first, slowing to a stop.
  float t = 0.02f;
  int i = 0;
  while (t < length) {
    const float k = t / length;
    const float gain = 0.55f * (1.0f - 0.55f * k);
    addNoiseBurst(b, t, {FilterType::BandPass, 2300.0f + 400.0f * static_cast<float>(i % 3), 3.0f, 0.0002f, 0.004f, gain},
                  rng.next());
    t += 1.0f / (40.0f * (1.0f - 0.85f * k));
    ++i;
  }
  // The whirr of the drum under the ticks.
  Biquad band(b.rate(), FilterType::BandPass, 420.0f, 1.2f);
  WhiteNoise air(rng.next());
  b.add(0.0f, length, [&](float s) {
    const float env = std::min(1.0f, s / 0.05f) * (1.0f - s / length);
    return band.process(air.next()) * env * 0.35f;
  });
  b.blockDc();
  finishOneShot(b, 0.6f, 0.1f);
  return b.build("slot:spin");
}

ClipPtr makeWin() {
  Rng rng = recipeRng(3, kSalt);
  SynthBuilder b(1.6f);
  static const Partial bell[] = {{1.0f, 1.0f, 0.5f}, {2.0f, 0.35f, 0.3f}, {3.01f, 0.18f, 0.16f}, {4.2f, 0.08f, 0.1f}};
  // C E G C E, the last one held.
  const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f, 1318.5f};
  for (int i = 0; i < 5; ++i)
    addStruck(b, 0.09f * static_cast<float>(i), notes[i], bell, 0.5f, i == 4 ? 2.0f : 1.0f);
  // A few coins dropping into the tray.
  for (int i = 0; i < 6; ++i) {
    const float at = 0.45f + 0.11f * static_cast<float>(i) + 0.02f * static_cast<float>(rng.next() % 3);
    static const Partial coin[] = {{1.0f, 1.0f, 0.06f}, {2.76f, 0.6f, 0.04f}, {5.4f, 0.3f, 0.02f}};
    addStruck(b, at, 2200.0f + 150.0f * static_cast<float>(rng.next() % 5), coin, 0.22f);
  }
  b.blockDc();
  finishOneShot(b, 0.8f, 0.2f);
  return b.build("slot:win");
}

ClipPtr makeConfetti() {
  Rng rng = recipeRng(4, kSalt);
  SynthBuilder b(0.9f);
  // The pop, then paper crackling as it falls.
  addNoiseBurst(b, 0.0f, {FilterType::LowPass, 1800.0f, 0.7f, 0.0004f, 0.025f, 0.6f}, rng.next());
  addTone(b, 0.0f, 160.0f, 0.001f, 0.06f, 0.5f);
  for (int i = 0; i < 26; ++i) {
    const float at = 0.05f + static_cast<float>(rng.next() % 800) / 1000.0f;
    addNoiseBurst(b, at, {FilterType::HighPass, 4000.0f, 0.7f, 0.0002f, 0.006f, 0.25f}, rng.next());
  }
  b.blockDc();
  b.lowPass(11000.0f, 8);  // bright, but nothing a tweeter only hisses at
  finishOneShot(b, 0.7f, 0.05f);
  return b.build("slot:confetti");
}

}  // namespace

ClipPtr leverPull() {
  static const ClipPtr clip = makePull();
  return clip;
}
ClipPtr reelsSpin() {
  static const ClipPtr clip = makeSpin();
  return clip;
}
ClipPtr win() {
  static const ClipPtr clip = makeWin();
  return clip;
}
ClipPtr confetti() {
  static const ClipPtr clip = makeConfetti();
  return clip;
}

void registerSounds() {
  constexpr const char* kToy = "SLOTMACHINE";
  registerToyClip(kToy, "leverPull", [] { return leverPull(); }, {.transientSeconds = kAttacksThroughout});
  registerToyClip(kToy, "reelsSpin", [] { return reelsSpin(); }, {.transientSeconds = kAttacksThroughout});
  registerToyClip(kToy, "win", [] { return win(); }, {.transientSeconds = kAttacksThroughout});
  registerToyClip(kToy, "confetti", [] { return confetti(); }, {.transientSeconds = kAttacksThroughout});
}

}  // namespace calmora::slot_machine_sounds
