/*
 * Runs the synth generators and filters sample by sample at 48 kHz and judges them mainly by
 * measurements such as power at a frequency, peak, mean and RMS. Generators and filters keep state
 * between calls, so a test that needs a known starting point builds a fresh object. The
 * SynthBuilder tests check frame counts, the loop joint and the edges of the buffer.
 */
#include "engine/audio/synth/filter.h"
#include "engine/audio/synth/noise.h"
#include "engine/audio/synth/oscillator.h"
#include "engine/audio/synth/pluck_string.h"
#include "engine/audio/synth/synth_builder.h"

#include "tests/support/clip_metrics.h"

#include <gtest/gtest.h>

namespace eng::audio::synth {
namespace {

constexpr float kRate = 48000.0f;

// Calls fn once per output sample, in order, so 48000 samples are one second at kRate.
template <typename Fn>
std::vector<float> run(std::size_t n, Fn&& fn) {
  std::vector<float> out(n);
  for (float& v : out) v = fn();
  return out;
}

TEST(Oscillator, EveryWaveHasItsFrequencyAndFullScale) {
  for (Wave w : {Wave::Sine, Wave::Triangle, Wave::Saw, Wave::Square}) {
    Oscillator osc(kRate, w);
    auto x = run(48000, [&] { return osc.next(440.0f); });
    EXPECT_GT(testing::powerAt(x, 440.0, kRate), 0.05) << int(w);
    EXPECT_LT(testing::powerAt(x, 470.0, kRate), 1e-4) << int(w);
    EXPECT_NEAR(testing::peak(x), 1.0f, 0.1f) << int(w);
    EXPECT_NEAR(testing::mean(x), 0.0, 0.01) << int(w);
  }
}

TEST(Oscillator, BandLimitedSawAliasesFarLessThanANaiveOne) {
  // The 9th harmonic of 3.1 kHz (27.9 kHz) folds to 20.1 kHz, which is no harmonic of its own.
  const float hz = 3100.0f;
  const double alias = 48000.0 - 9 * hz;
  Oscillator blep(kRate, Wave::Saw);
  auto good = run(48000, [&] { return blep.next(hz); });
  float phase = 0.0f;
  auto naive = run(48000, [&] {
    // The ramp climbs from -1 towards 1 and drops within one sample at the wrap, about every 15.5
    // samples at 3.1 kHz; that bare jump is what aliases.
    const float v = 2.0f * phase - 1.0f;
    phase += hz / kRate;
    phase -= std::floor(phase);
    return v;
  });
  EXPECT_LT(testing::powerAt(good, alias, kRate) * 10.0, testing::powerAt(naive, alias, kRate));
}

TEST(Noise, ColoursTiltDownwardsAndAreSeeded) {
  WhiteNoise w(1);
  PinkNoise p(1);
  BrownNoise b(1);
  auto white = run(48000, [&] { return w.next(); });
  auto pink = run(48000, [&] { return p.next(); });
  auto brown = run(48000, [&] { return b.next(); });
  // Darker colours have smaller steps relative to their level.
  const double fw = testing::roughFrequency(white, kRate), fp = testing::roughFrequency(pink, kRate),
               fb = testing::roughFrequency(brown, kRate);
  EXPECT_GT(fw, fp * 1.5);
  EXPECT_GT(fp, fb * 1.5);
  for (const auto* x : {&white, &pink, &brown}) {
    EXPECT_LE(testing::peak(*x), 1.0f);
    EXPECT_NEAR(testing::mean(*x), 0.0, 0.05);
  }
  WhiteNoise again(1), other(2);
  EXPECT_EQ(again.next(), white[0]);
  EXPECT_NE(other.next(), white[0]);
}

TEST(Filters, PassTheirBandAndCutTheRest) {
  struct Case {
    FilterType type;
    float q, pass, stop;
  };
  for (Case c : {Case{FilterType::LowPass, 0.707f, 200.0f, 8000.0f}, Case{FilterType::HighPass, 0.707f, 8000.0f, 200.0f},
                 Case{FilterType::BandPass, 2.0f, 1000.0f, 8000.0f}}) {
    auto level = [&](float hz) {
      Biquad f(kRate, c.type, 1000.0f, c.q);
      Oscillator osc(kRate);
      auto x = run(24000, [&] { return f.process(osc.next(hz)); });
      // The first 4800 samples (0.1 s) are left out, so the filter's start-up transient does not
      // count towards the level.
      return testing::rms(std::vector<float>(x.begin() + 4800, x.end()));
    };
    EXPECT_GT(level(c.pass), 0.5) << int(c.type);
    EXPECT_LT(level(c.stop), 0.1) << int(c.type);
  }
  OnePole pole(kRate);
  pole.setCutoff(500.0f);
  Oscillator osc(kRate);
  auto lowLeft = run(24000, [&] { return pole.lowpass(osc.next(50.0f)); });
  EXPECT_GT(testing::rms(lowLeft), 0.6);
}

TEST(PluckString, IsInTuneAndDecays) {
  for (float hz : {110.0f, 261.63f, 880.0f}) {
    PluckString s(kRate, hz, 0.5f, 1.0f, 3);
    auto x = run(48000, [&] { return s.next(); });
    // Strongest partial within a whole tone either side must be the note itself (±0.3%).
    double best = 0.0, bestHz = 0.0;
    for (double f = hz * 0.89; f < hz * 1.12; f += hz * 0.001) {
      const double p = testing::powerAt(x, f, kRate);
      if (p > best) best = p, bestHz = f;
    }
    // bestHz stays 0 for a silent string, so silence fails here too. At 110 Hz the scan moves in
    // 0.11 Hz steps and the tolerance is 0.33 Hz, three steps.
    EXPECT_NEAR(bestHz / hz, 1.0, 0.003) << hz;
    std::vector<float> early(x.begin(), x.begin() + 4800), late(x.end() - 4800, x.end());
    EXPECT_LT(testing::rms(late), testing::rms(early) * 0.1) << hz;
  }
}

TEST(SynthBuilder, CrossfadeLoopJoinsEndToStartSmoothly) {
  SynthBuilder b(1.2f);
  BrownNoise n(5);
  b.add(0.0f, 1.2f, [&](float) { return n.next(); });
  b.crossfadeLoop(0.2f);
  // The crossfade uses up its own length: 1.2 s less 0.2 s leaves 1.0 s, or 48000 frames at 48
  // kHz.
  ASSERT_EQ(b.frames(), 48000u);
  auto clip = b.build("loop");
  auto x = testing::channel(*clip, 0);
  // Looped playback steps from the last sample to the first, so that step is held against the
  // clip's typical sample-to-sample step; a fixed limit would depend on the noise level.
  EXPECT_LT(std::fabs(x.back() - x.front()), 4.0 * testing::stepRms(x));
}

TEST(SynthBuilder, WrapFoldsTailsOntoTheStartAndEdgesFadeToZero) {
  SynthBuilder b(0.1f);
  // Starts at 0.09 s and lasts 0.02 s in a 0.1 s buffer, so the last 0.01 s wraps round to the
  // start and 0.05 s stays silent.
  b.add(0.09f, 0.02f, [](float) { return 0.5f; }, 1.0f, 0.0f, true);
  EXPECT_FLOAT_EQ(b.at(0), 0.5f);
  EXPECT_FLOAT_EQ(b.at(b.frameAt(0.095f)), 0.5f);
  EXPECT_FLOAT_EQ(b.at(b.frameAt(0.05f)), 0.0f);

  SynthBuilder edges(0.1f);
  edges.add(0.0f, 0.1f, [](float) { return 0.5f; });
  // The DC blocker has to run before the fades: as a filter it changes the samples at both ends,
  // and after the fades it could lift them off zero again.
  edges.blockDc();
  edges.fadeIn(0.001f);
  edges.fadeOut(0.01f);
  EXPECT_EQ(edges.at(0), 0.0f);
  EXPECT_LT(std::fabs(edges.at(edges.frames() - 1)), 1e-3f);
}

}  // namespace
}  // namespace eng::audio::synth
