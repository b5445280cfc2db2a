/*
 * Synthesizes the cube's seven sounds in code and hands them out as shared clips. Each maker draws
 * its noise seeds from its own generator, layers bursts, tones or filtered noise into a builder,
 * levels the result and builds it under a "fidcube:" name. One-shots end in finishOneShot, loops
 * in finishLoop. The accessors below keep each clip in a function static, so the first call pays
 * for the synthesis, and the registered functions go through the same accessors and share those
 * clips.
 */
#include "game/toys/fidget/fidget_cube/fidget_cube_sounds.h"

#include "engine/audio/synth/envelope.h"
#include "engine/audio/synth/noise.h"
#include "engine/audio/synth/oscillator.h"
#include "engine/audio/synth/recipe_kit.h"
#include "game/toys/common/toy_sounds.h"

#include <cmath>

namespace calmora::fidget_cube_sounds {
namespace {

using namespace eng::audio::synth;
using eng::audio::ClipPtr;

// Extra seconds the two noise loops render past their length as material for crossfadeLoop; the
// render and the crossfade must use the same value.
constexpr float kSeam = 0.12f;
constexpr float kTwoPi = 6.2831853f;

ClipPtr makeButton() {
  // The first number differs in every maker, the second is shared. Seeds are drawn in statement
  // order, so adding or moving a draw changes the noise of the layers after it.
  Rng rng = recipeRng(1, 0x666362);
  SynthBuilder b(0.16f);
  // Press: a muffled tick, then the cap's hollow body; the bottom-out lands 25 ms later.
  addNoiseBurst(b, 0.0f, {FilterType::BandPass, 2400.0f, 1.6f, 0.0004f, 0.0025f, 0.55f}, rng.next());
  addTone(b, 0.0f, 620.0f, 0.0006f, 0.018f, 0.55f);
  addTone(b, 0.0f, 1480.0f, 0.0006f, 0.006f, 0.18f);
  addNoiseBurst(b, 0.025f, {FilterType::LowPass, 1800.0f, 0.8f, 0.0005f, 0.004f, 0.45f}, rng.next());
  addTone(b, 0.025f, 310.0f, 0.0008f, 0.03f, 0.5f);
  finishOneShot(b, 0.7f, 0.02f);
  return b.build("fidcube:button");
}

ClipPtr makeBallRoll() {
  Rng rng = recipeRng(2, 0x666362);
  SynthBuilder b(0.3f);
  BrownNoise rumble(rng.next());
  WhiteNoise grain(rng.next());
  Biquad low(b.rate(), FilterType::LowPass, 520.0f, 0.9f);
  Biquad band(b.rate(), FilterType::BandPass, 1900.0f, 1.2f);
  b.add(0.0f, 0.3f, [&](float t) {
    // Full level from 0.05 to 0.18 s, with a fade at each end: half level at 0.025 s and again at
    // 0.24 s, so the roll neither starts nor stops with a click.
    const float env = smoothStep01(t / 0.05f) * smoothStep01((0.3f - t) / 0.12f);
    // Swings the level between 0.5 and 1 at 23 times a second, about seven bumps in the clip.
    const float bumps = 0.75f + 0.25f * std::sin(kTwoPi * 23.0f * t);
    return (low.process(rumble.next()) * 2.2f + band.process(grain.next()) * 0.08f) * env * bumps;
  });
  b.blockDc();
  b.highPass(40.0f, 4);  // felt, not heard: a phone speaker only strains at it
  finishOneShot(b, 0.5f, 0.03f);
  return b.build("fidcube:ball");
}

ClipPtr makeToggle() {
  Rng rng = recipeRng(3, 0x666362);
  SynthBuilder b(0.14f);
  // The spring's short scrape, then the snap and the housing's ring.
  addNoiseBurst(b, 0.0f, {FilterType::HighPass, 3000.0f, 0.7f, 0.002f, 0.004f, 0.2f}, rng.next());
  // This layer and the three after it share the 12 ms onset so they fuse into one snap; move them
  // together.
  addNoiseBurst(b, 0.012f, {FilterType::HighPass, 2200.0f, 0.7f, 0.0002f, 0.001f, 0.4f}, rng.next());
  addNoiseBurst(b, 0.012f, {FilterType::BandPass, 3600.0f, 8.0f, 0.0002f, 0.01f, 0.45f}, rng.next());
  addTone(b, 0.012f, 1250.0f, 0.0004f, 0.022f, 0.5f);
  addTone(b, 0.012f, 2900.0f, 0.0004f, 0.005f, 0.15f);
  finishOneShot(b, 0.75f, 0.015f);
  return b.build("fidcube:toggle");
}

ClipPtr makeRatchet() {
  Rng rng = recipeRng(4, 0x666362);
  SynthBuilder b(0.13f);
  // Three teeth, each a small tick that gets a little softer.
  for (int i = 0; i < 3; ++i) {
    // Onsets fall at 0, 38 and 76 ms, with gains of 1, 0.78 and 0.56.
    const float at = 0.038f * static_cast<float>(i);
    const float g = 1.0f - 0.22f * static_cast<float>(i);
    addNoiseBurst(b, at, {FilterType::BandPass, 3100.0f, 3.0f, 0.0002f, 0.0018f, 0.7f * g}, rng.next());
    addTone(b, at, 1750.0f + 60.0f * static_cast<float>(i), 0.0003f, 0.006f, 0.3f * g);
  }
  finishOneShot(b, 0.55f, 0.01f);
  return b.build("fidcube:ratchet");
}

ClipPtr makeJoystickRub() {
  const float length = 1.5f;
  Rng rng = recipeRng(5, 0x666362);
  SynthBuilder b(length + kSeam);
  PinkNoise noise(rng.next());
  Biquad band(b.rate(), FilterType::BandPass, 700.0f, 0.8f);
  Biquad high(b.rate(), FilterType::HighPass, 180.0f, 0.7f);
  b.add(0.0f, length + kSeam, [&](float t) {
    // Exactly two sways fit in the length, so the level at 1.5 s equals that at 0 and the
    // crossfaded ends match; keep the count whole.
    const float sway = 0.8f + 0.2f * std::sin(kTwoPi * 2.0f * t / length);
    return band.process(high.process(noise.next())) * sway;
  });
  b.crossfadeLoop(kSeam);
  finishLoop(b, 0.45f);
  return b.build("fidcube:joystick");
}

ClipPtr makeDialTicks() {
  const float length = 1.0f;
  Rng rng = recipeRng(6, 0x666362);
  SynthBuilder b(length);
  // Fine detents, evenly spaced so the loop's seam keeps the rhythm.
  const int ticks = 16;
  for (int i = 0; i < ticks; ++i) {
    // Ticks are 62.5 ms apart; the last starts at 0.9375 s, leaving the same gap before the loop
    // restarts.
    const float at = length * static_cast<float>(i) / ticks;
    addNoiseBurst(b, at, {FilterType::BandPass, 4200.0f, 4.0f, 0.0002f, 0.0012f, 0.6f}, rng.next(), true);
    addTone(b, at, 2600.0f, 0.0003f, 0.004f, 0.18f, 0.0f, true);
  }
  b.highPass(40.0f, 4, true);  // felt, not heard
  finishLoop(b, 0.4f);
  return b.build("fidcube:dial");
}

ClipPtr makeBreatheAir() {
  const float length = 2.0f;
  Rng rng = recipeRng(7, 0x666362);
  SynthBuilder b(length + kSeam);
  PinkNoise noise(rng.next());
  WhiteNoise silk(rng.next());
  Biquad low(b.rate(), FilterType::LowPass, 900.0f, 0.6f);
  Biquad high(b.rate(), FilterType::HighPass, 5200.0f, 0.6f);
  b.add(0.0f, length + kSeam, [&](float t) {
    // One whole swell per loop, between 0.7 and 1, so it too meets itself at the seam.
    const float swell = 0.85f + 0.15f * std::sin(kTwoPi * t / length);
    return (low.process(noise.next()) + high.process(silk.next()) * 0.05f) * swell;
  });
  b.crossfadeLoop(kSeam);
  b.highPass(40.0f, 4, true);  // felt, not heard
  finishLoop(b, 0.4f);
  return b.build("fidcube:breathe");
}

}  // namespace

ClipPtr button() {
  // The language runs this initializer once, even when first calls come from several threads.
  static ClipPtr c = makeButton();
  return c;
}
ClipPtr ballRoll() {
  static ClipPtr c = makeBallRoll();
  return c;
}
ClipPtr toggle() {
  static ClipPtr c = makeToggle();
  return c;
}
ClipPtr ratchet() {
  static ClipPtr c = makeRatchet();
  return c;
}
ClipPtr joystickRub() {
  static ClipPtr c = makeJoystickRub();
  return c;
}
ClipPtr dialTicks() {
  static ClipPtr c = makeDialTicks();
  return c;
}
ClipPtr breatheAir() {
  static ClipPtr c = makeBreatheAir();
  return c;
}

void registerSounds() {
  constexpr const char* kToy = "FIDCUBE";
  // Passing a function defers synthesis until it is called. Both layers that follow the press
  // start by 25 ms, well inside the 0.06 s given here.
  registerToyClip(kToy, "button", [] { return button(); }, {.transientSeconds = 0.06f});
  registerToyClip(kToy, "ballRoll", [] { return ballRoll(); });
  registerToyClip(kToy, "toggle", [] { return toggle(); }, {.transientSeconds = 0.06f});
  // Ticks recur along the whole clip, here and in dialTicks, so a single opening span would miss
  // the later ones.
  registerToyClip(kToy, "ratchet", [] { return ratchet(); }, {.transientSeconds = kAttacksThroughout});
  registerToyClip(kToy, "joystickRub", [] { return joystickRub(); }, {.loop = true});
  registerToyClip(kToy, "dialTicks", [] { return dialTicks(); }, {.loop = true, .transientSeconds = kAttacksThroughout});
  registerToyClip(kToy, "breatheAir", [] { return breatheAir(); }, {.loop = true});
}

}  // namespace calmora::fidget_cube_sounds
