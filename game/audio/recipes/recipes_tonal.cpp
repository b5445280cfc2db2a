// Pitched sounds: struck metal, strings, jingles.
#include "engine/audio/synth/envelope.h"
#include "engine/audio/synth/filter.h"
#include "engine/audio/synth/oscillator.h"
#include "engine/audio/synth/pluck_string.h"
#include "engine/audio/synth/recipe_kit.h"
#include "game/audio/recipes/recipes.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <cmath>

namespace calmora::recipes {

using namespace eng::audio;
using namespace eng::audio::synth;

namespace {

// Free-free bar modes: the partials of a wind-chime tube.
constexpr Partial kChime[] = {{1.0f, 1.0f, 0.9f}, {2.756f, 0.45f, 0.45f}, {5.404f, 0.22f, 0.2f}, {8.933f, 0.1f, 0.1f}};
// Church-bell partials: the hum and prime below the nominal, and close pairs that beat.
constexpr Partial kBell[] = {{0.5f, 0.55f, 1.4f},   {0.503f, 0.3f, 1.3f}, {1.0f, 1.0f, 0.9f},  {1.19f, 0.45f, 0.7f},
                             {1.5f, 0.35f, 0.55f},  {2.0f, 0.5f, 0.45f},  {2.74f, 0.25f, 0.3f}, {3.0f, 0.2f, 0.25f},
                             {4.07f, 0.12f, 0.15f}};

// Notes outside 24 to 108 sound as the nearest limit, about 33 or 4186 Hz, while the callers still
// label the clip with the note as asked.
float noteHz(int note) { return midiToHz(static_cast<float>(std::clamp(note, 24, 108))); }
// Higher notes ring shorter, as small bars do.
float ringScale(float hz) { return std::clamp(std::sqrt(660.0f / hz), 0.4f, 2.0f); }

}  // namespace

ClipPtr chime(int note) {
  const float hz = noteHz(note);
  const float scale = ringScale(hz) * 1.2f;
  // 0.9 repeats the longest decay in kChime, so change them together. Note 69 (440 Hz) has scale
  // 1.47 and gets 0.3 + 0.9 * 1.47 * 3.5 = 4.9 seconds.
  SynthBuilder b(0.3f + 0.9f * scale * 3.5f, 2);
  addStruck(b, 0.0f, hz, kChime, 1.0f, scale);
  // Strike noise follows the pitch up to a ceiling, reached at 1500 Hz; the fixed seed gives a
  // note the same strike on each render.
  addNoiseBurst(b, 0.0f, {FilterType::BandPass, std::min(hz * 6.0f, 9000.0f), 2.0f, 0.0003f, 0.0015f, 0.15f}, 7);
  b.reverb({0.6f, 0.5f, 1.0f}, 0.25f);
  finishOneShot(b, 0.45f, 0.2f);
  return b.build(fmt::format("chime:{}", note));
}

ClipPtr bell(int note) {
  const float hz = noteHz(note);
  const float scale = ringScale(hz) * 1.3f;
  // Sized like the chime, but from the 1.4 of the hum partial: note 60 has scale 2.06 and gets
  // about 7.5 seconds.
  SynthBuilder b(0.3f + 1.4f * scale * 2.5f, 2);
  addStruck(b, 0.0f, hz, kBell, 1.0f, scale);
  addNoiseBurst(b, 0.0f, {FilterType::BandPass, std::min(hz * 3.0f, 8000.0f), 1.5f, 0.0003f, 0.002f, 0.2f}, 11);
  b.reverb({0.7f, 0.5f, 1.0f}, 0.3f);
  finishOneShot(b, 0.7f, 0.3f);
  return b.build(fmt::format("bell:{}", note));
}

ClipPtr pluck(int note) {
  const float hz = noteHz(note);
  // Note 69 rings for 2.2 * 1.22 = 2.7 seconds; the lowest notes would reach 4.4 without the upper
  // limit.
  const float decay = std::clamp(2.2f * ringScale(hz), 0.6f, 3.5f);
  // Shorter than the decay: 2.7 seconds of ring get 2.26 of buffer, which leaves out the faintest
  // end.
  SynthBuilder b(decay * 0.8f + 0.1f);
  // Seeding from the note gives a pitch its own pluck noise, repeated on each render.
  PluckString string(b.rate(), hz, 0.55f, decay, static_cast<std::uint64_t>(note) * 977u);
  OnePole tone(b.rate());
  tone.setCutoff(std::min(hz * 10.0f, 12000.0f));
  b.add(0.0f, decay, [&](float) { return tone.lowpass(string.next()); });
  finishOneShot(b, 0.68f, decay * 0.2f);
  return b.build(fmt::format("pluck:{}", note));
}

ClipPtr coin(std::uint32_t seed) {
  Rng rng = recipeRng(seed, 0x636f69);
  // One detune for both notes, so the interval between them stays exact.
  const float detune = 1.0f + 0.01f * rng.bipolar();
  SynthBuilder b(0.55f);
  // Two bright notes a fourth apart, square-ish but softened so it sparkles rather than buzzes.
  const float notes[2] = {midiToHz(83.0f) * detune, midiToHz(88.0f) * detune};
  const float starts[2] = {0.0f, 0.075f};
  const float taus[2] = {0.03f, 0.14f};
  for (int i = 0; i < 2; ++i) {
    Oscillator sq(b.rate(), Wave::Square);
    OnePole soft(b.rate());
    soft.setCutoff(5000.0f);
    const float hz = notes[i], tau = taus[i];
    // The first note ends where the second starts, at 0.075; the second ends at 0.545, just inside
    // the 0.55 second buffer.
    const float len = i == 0 ? 0.075f : 0.47f;
    b.add(starts[i], len, [&, hz, tau, len](float t) {
      // Fades over the last 4 ms, since cutting the square wave off abruptly would click: at t =
      // 0.073 the ratio is 0.5.
      const float cut = i == 0 ? smoothStep01((len - t) / 0.004f) : 1.0f;  // first note hands over cleanly
      return soft.lowpass(sq.next(hz)) * expDecay(t, 0.001f, tau) * cut * 0.5f;
    });
    addTone(b, starts[i], hz, 0.001f, tau * 1.3f, 0.4f);
  }
  finishOneShot(b, 0.7f, 0.05f);
  return b.build(fmt::format("coin:{}", seed));
}

ClipPtr spring(std::uint32_t seed) {
  Rng rng = recipeRng(seed, 0x737072);
  const float f0 = 180.0f * (1.0f + 0.08f * rng.bipolar());
  const float wobble = rng.range(11.0f, 15.0f);
  SynthBuilder b(0.75f);
  Oscillator osc(b.rate(), Wave::Triangle), metal(b.rate());
  OnePole soft(b.rate());
  soft.setCutoff(2500.0f);
  b.add(0.0f, 0.75f, [&](float t) {
    const float depth = 0.32f * std::exp(-t / 0.3f);
    // Two pitch movements multiply: a vibrato whose depth dies away, and a 25 percent jump at the
    // strike that fades with a 0.02 second time constant, so f0 = 180 starts at 225 Hz.
    const float hz = f0 * (1.0f + depth * std::sin(2.0f * 3.14159265f * wobble * t)) * (1.0f + 0.25f * std::exp(-t / 0.02f));
    const float env = expDecay(t, 0.002f, 0.22f);
    return (soft.lowpass(osc.next(hz)) + 0.25f * metal.next(hz * 3.1f) * std::exp(-t / 0.06f)) * env;
  });
  finishOneShot(b, 0.75f, 0.08f);
  return b.build(fmt::format("spring:{}", seed));
}

ClipPtr rewardJingle(std::uint32_t seed) {
  Rng rng = recipeRng(seed, 0x726577);
  SynthBuilder b(2.0f, 2);
  // Rising major-pentatonic arpeggio landing on a held chord, with a sparkle on top.
  static constexpr int kArp[] = {72, 76, 79, 81, 84};
  // Moves arpeggio and chord together by 0, 2 or 4 semitones; seed 5 gives 4, so the first note is
  // 76.
  const int shift = static_cast<int>(seed % 3) * 2;
  for (int i = 0; i < 5; ++i) {
    const float start = 0.085f * static_cast<float>(i);
    const float pan = -0.4f + 0.2f * static_cast<float>(i);
    const float hz = midiToHz(static_cast<float>(kArp[i] + shift));
    addStruck(b, start, hz, kChime, i == 4 ? 0.9f : 0.6f, i == 4 ? 0.9f : 0.45f, pan);
  }
  // Enters at 0.34 seconds, together with the fifth arpeggio note (4 * 0.085); move both if the
  // pace changes.
  for (int n : {72, 76, 79}) addTone(b, 0.34f, midiToHz(static_cast<float>(n + shift)), 0.02f, 0.4f, 0.18f);
  for (int i = 0; i < 6; ++i) {
    addTone(b, 0.3f + 0.06f * static_cast<float>(i) + 0.02f * rng.uniform(), rng.range(4000.0f, 7000.0f), 0.001f, 0.05f,
            0.08f, rng.bipolar() * 0.8f);
  }
  b.reverb({0.7f, 0.45f, 1.0f}, 0.35f);
  finishOneShot(b, 0.75f, 0.25f);
  return b.build(fmt::format("rewardJingle:{}", seed));
}

}  // namespace calmora::recipes
