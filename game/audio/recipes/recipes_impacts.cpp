// Short impact sounds: pops, clicks, thuds. Each is a pitched body plus a noise transient.
#include "engine/audio/synth/envelope.h"
#include "engine/audio/synth/noise.h"
#include "engine/audio/synth/oscillator.h"
#include "engine/audio/synth/recipe_kit.h"
#include "game/audio/recipes/recipes.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <cmath>

namespace calmora::recipes {

using namespace eng::audio;
using namespace eng::audio::synth;

// Size sets pitch, length and decay together, while the seed varies them slightly. Draws from rng
// happen in sequence, so adding or moving one changes every value drawn after it.
ClipPtr pop(float size, std::uint32_t seed) {
  // The lower bound also keeps the divisions by size below away from zero.
  size = std::clamp(size, 0.4f, 2.5f);
  Rng rng = recipeRng(seed, 0x706f70);
  // Pitch is inverse to size: before the variation, size 1 gives 190 Hz and size 2 gives 95 Hz.
  const float f0 = 190.0f / size * (1.0f + 0.07f * rng.bipolar());
  SynthBuilder b(0.16f + 0.06f * size);
  // The thump: the membrane snapping through, a sine that drops fast onto its resting pitch.
  Oscillator body(b.rate());
  // Decay grows with the square root of size, more slowly than the pitch falls: size 1 gives 0.03
  // s, size 2.25 gives 0.045 s.
  const float tau = 0.03f * std::sqrt(size) * (1.0f + 0.15f * rng.bipolar());
  b.add(0.0f, b.frames() / b.rate(),
        [&](float t) { return body.next(expSweep(t, f0 * 2.2f, f0, 0.01f)) * expDecay(t, 0.0008f, tau); });
  // Hollow "pok" of the air cavity, an octave and a bit above.
  addTone(b, 0.0f, f0 * 4.7f * (1.0f + 0.05f * rng.bipolar()), 0.0005f, 0.009f, 0.35f);
  // Air burst escaping the dome, slightly after the snap.
  addNoiseBurst(b, 0.0015f, {FilterType::BandPass, 2800.0f / std::sqrt(size), 1.3f, 0.0004f, 0.006f, 0.45f},
                rng.next());
  addNoiseBurst(b, 0.0f, {FilterType::HighPass, 5000.0f, 0.7f, 0.0002f, 0.0012f, 0.3f}, rng.next());
  b.saturate(1.6f);
  finishOneShot(b, 0.85f, 0.02f);
  // The name uses the clamped size, so requests for 3 and 2.5 both become pop:2.50 with the same
  // seed, and sound the same.
  return b.build(fmt::format("pop:{:.2f}:{}", size, seed));
}

// Built like pop, but shorter and with a shallower sweep: at size 1 it lasts 0.15 s and falls from
// about 414 Hz to 230 Hz, where pop lasts 0.22 s and falls from 418 Hz to 190 Hz.
ClipPtr popIt(float size, std::uint32_t seed) {
  size = std::clamp(size, 0.6f, 1.6f);
  Rng rng = recipeRng(seed, 0x706974);
  const float f0 = 230.0f / size * (1.0f + 0.06f * rng.bipolar());
  SynthBuilder b(0.12f + 0.03f * size);
  // The dome flipping through: a short, round thump that settles fast onto its pitch.
  Oscillator body(b.rate());
  const float tau = 0.02f * std::sqrt(size) * (1.0f + 0.12f * rng.bipolar());
  b.add(0.0f, b.frames() / b.rate(),
        [&](float t) { return body.next(expSweep(t, f0 * 1.8f, f0, 0.006f)) * expDecay(t, 0.0006f, tau); });
  // The hollow "tok" of the little cavity under the dome.
  addTone(b, 0.0004f, f0 * 3.6f * (1.0f + 0.04f * rng.bipolar()), 0.0004f, 0.011f, 0.32f);
  // The silicone's snap: a dull band of noise, then the faintest tick (no air escapes).
  addNoiseBurst(b, 0.0f, {FilterType::BandPass, 1400.0f / std::sqrt(size), 1.0f, 0.0003f, 0.004f, 0.28f}, rng.next());
  addNoiseBurst(b, 0.0f, {FilterType::HighPass, 4200.0f, 0.7f, 0.0001f, 0.0008f, 0.1f}, rng.next());
  // Applied after all layers are in, so thump, cavity and snap are driven together; pop uses the
  // stronger 1.6.
  b.saturate(1.3f);
  finishOneShot(b, 0.85f, 0.015f);
  return b.build(fmt::format("popIt:{:.2f}:{}", size, seed));
}

namespace {

// One switch event: a bright tick, a hard resonance of the stem and a duller housing ring.
void switchEvent(SynthBuilder& b, float start, Rng& rng, float brightHz, float bodyHz, float gain) {
  // Gain scales all four layers alike, so a quieter event keeps its balance. The rng is shared by
  // reference and advances twice per event, giving the next one different noise.
  addNoiseBurst(b, start, {FilterType::HighPass, 2500.0f, 0.7f, 0.0002f, 0.0009f, 0.3f * gain}, rng.next());
  addNoiseBurst(b, start, {FilterType::BandPass, brightHz, 9.0f, 0.0002f, 0.008f, 0.5f * gain}, rng.next());
  addTone(b, start, bodyHz, 0.0004f, 0.016f, 0.45f * gain);
  // The ratio is not a whole number, so this ring sounds as hard material rather than as a
  // harmonic of the stem: 1500 Hz puts it at 3945 Hz.
  addTone(b, start, bodyHz * 2.63f, 0.0004f, 0.006f, 0.15f * gain);
}

}  // namespace

ClipPtr click(std::uint32_t seed) {
  Rng rng = recipeRng(seed, 0x636c6b);
  SynthBuilder b(0.11f);
  // One factor for both events, so press and bottom-out shift together and still sound like the
  // same switch.
  const float v = 1.0f + 0.05f * rng.bipolar();
  switchEvent(b, 0.0f, rng, 4200.0f * v, 1500.0f * v, 1.0f);
  // The second event is lower and about half as loud, and its delay of roughly 28 to 32 ms varies
  // with the seed.
  switchEvent(b, 0.028f + 0.004f * rng.uniform(), rng, 3300.0f * v, 1150.0f * v, 0.55f);
  finishOneShot(b, 0.8f, 0.01f);
  return b.build(fmt::format("click:{}", seed));
}

ClipPtr softClick(std::uint32_t seed) {
  Rng rng = recipeRng(seed, 0x73636b);
  SynthBuilder b(0.08f);
  const float v = 1.0f + 0.05f * rng.bipolar();
  addNoiseBurst(b, 0.0f, {FilterType::BandPass, 1900.0f * v, 2.0f, 0.0006f, 0.003f, 0.4f}, rng.next());
  addTone(b, 0.0f, 900.0f * v, 0.0008f, 0.018f, 0.6f);
  addTone(b, 0.0f, 2150.0f * v, 0.0008f, 0.004f, 0.15f);
  // The second contact is only a dull noise 18 ms later, with no tone of its own, which keeps it
  // softer than click.
  addNoiseBurst(b, 0.018f, {FilterType::LowPass, 1400.0f, 0.7f, 0.0006f, 0.003f, 0.25f}, rng.next());
  finishOneShot(b, 0.6f, 0.01f);
  return b.build(fmt::format("softClick:{}", seed));
}

ClipPtr bubblePop(std::uint32_t seed) {
  Rng rng = recipeRng(seed, 0x627562);
  SynthBuilder b(0.14f);
  // The seed's main effect is this pitch, drawn from a wide range, so variants differ far more
  // than those of click.
  const float hz = rng.range(650.0f, 1000.0f);
  addBubble(b, 0.0f, hz, 1.4f, 0.02f, 1.0f);
  addNoiseBurst(b, 0.0f, {FilterType::HighPass, 3500.0f, 0.7f, 0.0002f, 0.0008f, 0.25f}, rng.next());
  finishOneShot(b, 0.8f, 0.01f);
  return b.build(fmt::format("bubblePop:{}", seed));
}

ClipPtr thud(std::uint32_t seed) {
  Rng rng = recipeRng(seed, 0x746864);
  SynthBuilder b(0.4f);
  const float f = 52.0f * (1.0f + 0.08f * rng.bipolar());
  Oscillator body(b.rate());
  // Falls from about 120 Hz to 52 Hz. With a decay of 0.085 s, under 1% of the level is left at
  // the 0.4 s end.
  b.add(0.0f, 0.4f, [&](float t) { return body.next(expSweep(t, f * 2.3f, f, 0.035f)) * expDecay(t, 0.002f, 0.085f); });
  addNoiseBurst(b, 0.0f, {FilterType::LowPass, 380.0f, 0.8f, 0.001f, 0.025f, 0.6f}, rng.next());
  addNoiseBurst(b, 0.0f, {FilterType::BandPass, 1200.0f, 1.0f, 0.0005f, 0.004f, 0.15f}, rng.next());
  // The heavy drive adds harmonics above the 52 Hz body, which keeps the thud audible on small
  // speakers.
  b.saturate(2.2f);
  finishOneShot(b, 0.85f, 0.03f);
  return b.build(fmt::format("thud:{}", seed));
}

ClipPtr waterDrop(std::uint32_t seed) {
  Rng rng = recipeRng(seed, 0x647270);
  SynthBuilder b(0.35f);
  const float hz = rng.range(750.0f, 1050.0f);
  addBubble(b, 0.0f, hz, 0.9f, 0.04f, 1.0f);
  // Tied to hz, so the overtone follows the drop's random pitch: 1000 Hz gives 2900 Hz.
  addTone(b, 0.0f, hz * 2.9f, 0.0005f, 0.006f, 0.12f);
  // The room goes in before the finish, so its tail is part of what gets finished.
  b.reverb({0.45f, 0.6f, 0.0f}, 0.35f);
  finishOneShot(b, 0.75f, 0.05f);
  return b.build(fmt::format("waterDrop:{}", seed));
}

ClipPtr glassClink(std::uint32_t seed) {
  Rng rng = recipeRng(seed, 0x676c73);
  SynthBuilder b(0.9f);
  const float f0 = 2450.0f * (1.0f + 0.03f * rng.bipolar());
  // The first two partials nearly coincide: at 2450 Hz they lie about 4 Hz apart and beat slowly,
  // giving the shimmer. Higher partials are weaker and die sooner.
  static constexpr Partial kGlass[] = {{1.0f, 1.0f, 0.3f},   {1.0016f, 0.6f, 0.28f}, {2.32f, 0.5f, 0.18f},
                                       {4.25f, 0.3f, 0.09f}, {6.63f, 0.16f, 0.05f}};
  addStruck(b, 0.0f, f0, kGlass, 1.0f);
  addNoiseBurst(b, 0.0f, {FilterType::HighPass, 4000.0f, 0.7f, 0.0002f, 0.0007f, 0.5f}, rng.next());
  finishOneShot(b, 0.7f, 0.05f);
  return b.build(fmt::format("glassClink:{}", seed));
}

ClipPtr crunch(std::uint32_t seed) {
  Rng rng = recipeRng(seed, 0x63726e);
  SynthBuilder b(0.34f);
  // Many tiny fractures, dense at first and thinning out.
  for (int i = 0; i < 70; ++i) {
    // The product of two draws crowds towards zero: two halves give 0.0625 s, a quarter of the
    // span, which makes the start dense.
    const float t = 0.25f * rng.uniform() * rng.uniform();
    // Later fractures are quieter. At the latest time, 0.25 s, the factor is still 0.375, so the
    // gain stays positive.
    const float g = (0.35f + 0.65f * rng.uniform()) * (1.0f - t * 2.5f);
    addNoiseBurst(b, t, {FilterType::BandPass, rng.range(1400.0f, 6500.0f), 2.5f, 0.0002f, rng.range(0.0006f, 0.0025f), g},
                  rng.next());
  }
  addNoiseBurst(b, 0.0f, {FilterType::LowPass, 320.0f, 0.8f, 0.002f, 0.05f, 0.8f}, rng.next());
  finishOneShot(b, 0.8f, 0.02f);
  return b.build(fmt::format("crunch:{}", seed));
}

namespace {

// A wet squelch: noise through a resonant band sweeping up and back like a mouth shape, with
// small low bubbles breaking through it.
ClipPtr squelch(std::string name, std::uint32_t seed, std::uint32_t salt, float length, int bubbles, float baseHz) {
  // The salt differs per caller, so squish and slime with the same seed draw different sequences.
  Rng rng = recipeRng(seed, salt);
  SynthBuilder b(length + 0.05f);
  WhiteNoise noise(rng.next());
  Biquad band(b.rate());
  const float peakAt = length * rng.range(0.3f, 0.45f);
  b.add(0.0f, length, [&, n = 0](float t) mutable {
    // The filter is retuned every 16 samples to save work. The counter starts at 0, so the first
    // sample sets the band, which was constructed without a type or frequency.
    if (n++ % 16 == 0) {
      // Rises from 0 to 1 at the peak, then falls to 0.4 at the end. For a 320 Hz base the band
      // goes from 320 to about 1114 and back to about 527 Hz.
      const float k = t < peakAt ? t / peakAt : 1.0f - 0.6f * (t - peakAt) / (length - peakAt);
      band.set(FilterType::BandPass, baseHz * std::exp2(1.8f * k), 6.0f);
    }
    // A 20 ms fade-in avoids a click; the decay leaves about 6% at the end of the length.
    const float env = smoothStep01(t / 0.02f) * std::exp(-t / (length * 0.35f));
    return band.process(noise.next()) * env * 3.0f;
  });
  for (int i = 0; i < bubbles; ++i) {
    // Bubbles start within the first 70% of the length, leaving room for them to ring out.
    const float t = rng.uniform() * length * 0.7f;
    addBubble(b, t, rng.range(baseHz * 0.7f, baseHz * 1.8f), 0.8f, rng.range(0.008f, 0.018f), rng.range(0.25f, 0.6f));
  }
  addNoiseBurst(b, 0.0f, {FilterType::LowPass, 250.0f, 0.7f, 0.004f, 0.05f, 0.5f}, rng.next());
  finishOneShot(b, 0.62f, 0.04f);
  return b.build(std::move(name));
}

}  // namespace

ClipPtr squish(std::uint32_t seed) { return squelch(fmt::format("squish:{}", seed), seed, 0x737173, 0.28f, 3, 320.0f); }
// Longer, lower and with more bubbles than squish: 0.5 s, 260 Hz and seven against 0.28 s, 320 Hz
// and three.
ClipPtr slime(std::uint32_t seed) { return squelch(fmt::format("slime:{}", seed), seed, 0x736c6d, 0.5f, 7, 260.0f); }

ClipPtr cardFlip(std::uint32_t seed) {
  Rng rng = recipeRng(seed, 0x637264);
  SynthBuilder b(0.2f);
  // The air flap of the card turning, then the snap of it landing.
  WhiteNoise noise(rng.next());
  Biquad band(b.rate(), FilterType::BandPass, 1800.0f * (1.0f + 0.1f * rng.bipolar()), 0.8f);
  Biquad soft(b.rate(), FilterType::LowPass, 3500.0f, 0.7f);  // paper moving air, not hiss
  b.add(0.0f, 0.06f, [&](float t) {
    // Squared below, this half sine starts and ends at zero and peaks at 30 ms, so the flap has no
    // hard edge.
    const float env = std::sin(3.14159265f * t / 0.06f);
    return soft.process(band.process(noise.next())) * env * env * 1.1f;
  });
  // Starts 2 ms after the flap has faded out; the tone below shares the start time so both read as
  // one landing.
  addNoiseBurst(b, 0.062f, {FilterType::HighPass, 1500.0f, 0.7f, 0.0002f, 0.003f, 0.45f}, rng.next());
  addTone(b, 0.062f, 260.0f * (1.0f + 0.1f * rng.bipolar()), 0.0005f, 0.018f, 0.4f);
  b.lowPass(11000.0f);
  finishOneShot(b, 0.75f, 0.02f);
  return b.build(fmt::format("cardFlip:{}", seed));
}

ClipPtr diceRoll(std::uint32_t seed) {
  Rng rng = recipeRng(seed, 0x646963);
  SynthBuilder b(1.0f, 2);
  // Bounces shorten geometrically, then the dice rattle to rest.
  float t = 0.0f, gap = 0.13f, gain = 1.0f;
  // The count ends the loop first: with these gaps the 14th hit starts by about 0.77 s, leaving it
  // time to ring within the 1 s buffer.
  for (int i = 0; i < 14 && t < 0.85f; ++i) {
    // Noise and tone share one pan, so each bounce comes from a single spot.
    const float pan = 0.3f * rng.bipolar();
    addNoiseBurst(b, t, {FilterType::BandPass, rng.range(2600.0f, 4600.0f), 6.0f, 0.0002f, 0.005f, gain, pan}, rng.next());
    addTone(b, t, rng.range(700.0f, 1100.0f), 0.0004f, 0.018f, 0.7f * gain, pan);
    t += gap * rng.range(0.7f, 1.1f);
    // Gaps run 0.13, 0.101, 0.079 and so on, reaching the 0.035 s floor after six steps. The floor
    // gives the closing rattle an even pace instead of merging the hits.
    gap = std::max(0.035f, gap * 0.78f);
    // The last of the 14 hits is down to about 12% of the first.
    gain *= 0.85f;
  }
  finishOneShot(b, 0.8f, 0.05f);
  return b.build(fmt::format("diceRoll:{}", seed));
}

}  // namespace calmora::recipes
