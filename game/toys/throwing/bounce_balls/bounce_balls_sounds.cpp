/*
 * Synthesizes the knock in three sizes and keeps one clip per size. The first call to bonk renders
 * all three; the callbacks given out by registerSounds go through bonk too, so both routes share
 * the same clips.
 */
#include "game/toys/throwing/bounce_balls/bounce_balls_sounds.h"

#include "engine/audio/synth/envelope.h"
#include "engine/audio/synth/recipe_kit.h"
#include "game/toys/common/toy_sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace calmora::bounce_balls_sounds {
namespace {

using namespace eng::audio::synth;
using eng::audio::ClipPtr;

ClipPtr makeBonk(int size) {
  Rng rng = recipeRng(static_cast<std::uint32_t>(size), 0x626f6e6b);
  SynthBuilder b(0.22f);
  // The hollow body: a sine whose pitch drops quickly as the rubber springs back.
  const float f0 = 520.0f / (1.0f + 0.45f * static_cast<float>(size));
  // The phase is summed sample by sample because the pitch keeps moving: for size 0 it starts at
  // 832 Hz and settles towards 520.
  float phase = 0;
  b.add(0.0f, 0.2f, [&](float t) {
    const float hz = f0 * (1.0f + 0.6f * std::exp(-t / 0.008f));
    phase += 6.2831853f * hz / b.rate();
    return std::sin(phase) * expDecay(t, 0.0015f, 0.045f) * 0.9f;
  });
  addTone(b, 0.0f, f0 * 2.3f, 0.001f, 0.012f, 0.18f);
  // The slap of the skin on the surface.
  addNoiseBurst(b, 0.0f, {FilterType::LowPass, 2400.0f, 0.7f, 0.0003f, 0.004f, 0.5f}, rng.next());
  b.blockDc();
  finishOneShot(b, 0.8f, 0.03f);
  return b.build("bounceballs:bonk");
}

}  // namespace

ClipPtr bonk(int size) {
  static const std::array<ClipPtr, 3> clips = {makeBonk(0), makeBonk(1), makeBonk(2)};
  // Sizes outside the range take the nearest clip, so 5 plays as 2.
  return clips[static_cast<size_t>(std::clamp(size, 0, 2))];
}

void registerSounds() {
  constexpr const char* kToy = "BOUNCEBALLS";
  for (int i = 0; i < 3; ++i) {
    registerToyClip(kToy, "bonk" + std::to_string(i), [i] { return bonk(i); });
  }
}

}  // namespace calmora::bounce_balls_sounds
