// The menu's ambient piece: a soft pad under a plucked pentatonic melody, in a wide room.
// Everything is rendered circularly (tails wrap onto the start, the room is fed the piece twice),
// so the loop has no seam at all.
#include "engine/audio/synth/envelope.h"
#include "engine/audio/synth/filter.h"
#include "engine/audio/synth/oscillator.h"
#include "engine/audio/synth/pluck_string.h"
#include "engine/audio/synth/recipe_kit.h"
#include "game/audio/recipes/recipes.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace calmora::recipes {

using namespace eng::audio;
using namespace eng::audio::synth;

namespace {

constexpr float kBar = 4.0f;  // 60 bpm, four beats

struct Chord {
  int bass;
  std::array<int, 4> pad;
};
// Cmaj9, Am11, Fmaj9, G6/9: every chord holds the pentatonic notes of the melody comfortably.
constexpr std::array<Chord, 4> kProgression = {{
    {36, {64, 67, 71, 74}},
    {33, {64, 67, 72, 74}},
    {41, {57, 60, 64, 67}},
    {43, {59, 62, 64, 69}},
}};
constexpr std::array<int, 8> kScale = {67, 69, 72, 74, 76, 79, 81, 84};

// One pad note: three detuned saws spread across the field, each ear low-passed by a filter that
// breathes with the loop (whole cycles per loop, so it is periodic too).
void padNote(SynthBuilder& b, float start, float gate, int note, float loopLength, float lfoPhase) {
  const Adsr env{1.6f, 1.0f, 0.8f, 2.2f};
  const float hz = midiToHz(static_cast<float>(note));
  const float cents = std::exp2(7.0f / 1200.0f);
  Oscillator a(b.rate(), Wave::Saw, 0.1f), m(b.rate(), Wave::Saw, 0.5f), c(b.rate(), Wave::Saw, 0.8f);
  Biquad lowL(b.rate()), lowR(b.rate());
  const std::size_t first = b.frameAt(start);
  const std::size_t count = static_cast<std::size_t>(env.length(gate) * b.rate());
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / b.rate();
    if (i % 32 == 0) {
      const float absolute = start + t;
      const float cutoff = 650.0f * std::exp2(0.9f * std::sin(kTwoPi * 2.0f * absolute / loopLength + lfoPhase));
      lowL.set(FilterType::LowPass, cutoff, 0.8f);
      lowR.set(FilterType::LowPass, cutoff * 1.07f, 0.8f);
    }
    const float e = env.at(t, gate) * 0.06f;
    const float mid = m.next(hz);
    const float l = lowL.process(a.next(hz / cents) + 0.7f * mid);
    const float r = lowR.process(c.next(hz * cents) + 0.7f * mid);
    const std::size_t f = (first + i) % b.frames();
    b.at(f, 0) += l * e;
    b.at(f, 1) += r * e;
  }
}

void bassNote(SynthBuilder& b, float start, float gate, int note) {
  const Adsr env{0.4f, 1.5f, 0.7f, 1.6f};
  const float hz = midiToHz(static_cast<float>(note));
  Oscillator s(b.rate());
  Oscillator h(b.rate());
  b.add(start, env.length(gate), [&](float t) { return (s.next(hz) + 0.15f * h.next(hz * 2.0f)) * env.at(t, gate); },
        0.22f, 0.0f, true);
}

void melodyNote(SynthBuilder& b, float start, int note, float velocity, float pan, std::uint64_t seed) {
  const float hz = midiToHz(static_cast<float>(note));
  // A dull, finger-soft pluck: little pick noise, and a two-pole roll-off above the singing range.
  PluckString string(b.rate(), hz, 0.2f, 1.8f, seed);
  Biquad soft(b.rate(), FilterType::LowPass, 2600.0f, 0.6f);
  // A 3 ms onset: the string's first period is raw noise, which would tick.
  b.add(start, 2.2f,
        [&](float t) { return soft.process(string.next()) * smoothStep01(t / 0.003f) * smoothStep01((2.2f - t) / 0.3f); },
        0.3f * velocity, pan, true);
}

}  // namespace

ClipPtr menuMusic(float seconds, std::uint32_t seed) {
  const int bars = std::clamp(static_cast<int>(std::lround(seconds / kBar)), 2, 30);
  const float length = static_cast<float>(bars) * kBar;
  Rng rng = recipeRng(seed, 0x6d757363);
  SynthBuilder b(length, 2);
  const float lfoPhase = rng.uniform() * kTwoPi;

  for (int bar = 0; bar < bars; ++bar) {
    const Chord& chord = kProgression[static_cast<std::size_t>(bar) % kProgression.size()];
    const float start = static_cast<float>(bar) * kBar;
    for (int note : chord.pad) padNote(b, start, kBar, note, length, lfoPhase);
    bassNote(b, start, kBar - 0.3f, chord.bass + 12);
  }

  // A random walk over the scale, denser on the beat, resting now and then.
  int degree = 3;
  for (int bar = 0; bar < bars; ++bar) {
    for (int slot = 0; slot < 8; ++slot) {
      const bool onBeat = slot % 2 == 0;
      if (rng.uniform() > (slot == 0 ? 0.8f : onBeat ? 0.5f : 0.2f)) continue;
      degree = std::clamp(degree + rng.below(5) - 2, 0, static_cast<int>(kScale.size()) - 1);
      const float t = static_cast<float>(bar) * kBar + 0.5f * static_cast<float>(slot) + 0.012f * rng.bipolar();
      const float velocity = (onBeat ? 0.75f : 0.55f) + 0.25f * rng.uniform();
      melodyNote(b, std::fmod(t + length, length), kScale[static_cast<std::size_t>(degree)], velocity, 0.35f * rng.bipolar(),
                 rng.next());
    }
    if (bar % 2 == 1 && rng.uniform() < 0.6f) {  // a far-off glint every other bar
      const float hz = midiToHz(static_cast<float>(kScale[static_cast<std::size_t>(rng.below(3)) + 5] + 12));
      addTone(b, static_cast<float>(bar) * kBar + 2.0f, hz, 0.003f, 0.7f, 0.05f, rng.bipolar() * 0.6f, true);
    }
  }

  b.reverb({0.85f, 0.5f, 1.0f}, 0.55f, true);
  finishLoop(b, 0.55f, SoundRole::Music);
  return b.build(fmt::format("menuMusic:{}:{}", bars, seed));
}

}  // namespace calmora::recipes
