#include "engine/audio/clip_measures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace eng::audio {
namespace {

constexpr double kTau = 2 * std::numbers::pi;

ClipPtr signal(double seconds, const std::function<double(double)>& fn, int channels = 1) {
  std::vector<float> s(static_cast<std::size_t>(seconds * 48000) * channels);
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = float(fn(double(i / channels) / 48000.0));
  return AudioClip::create("test", 48000, channels, std::move(s));
}

ClipPtr tone(double hz, double amp, double seconds = 1.0, int channels = 1) {
  return signal(seconds, [=](double t) { return amp * std::sin(kTau * hz * t); }, channels);
}

// Reference levels: a full-scale 1 kHz tone on both ears reads 0 LUFS, every 20 dB of amplitude
// is 20 LU, a stereo clip is weighed the same as a mono one on both sides, and silence is gated out.
TEST(ClipMeasures, LoudnessFollowsTheReferenceTone) {
  struct Case {
    const char* what;
    ClipPtr clip;
    bool loop;
    double lufs;
    double tolerance;
  };
  const Case cases[] = {
      {"full-scale 1 kHz", tone(1000, 1.0), true, 0.0, 0.15},
      {"-20 dB 1 kHz", tone(1000, 0.1), true, -20.0, 0.15},
      {"stereo -20 dB", tone(1000, 0.1, 1.0, 2), true, -20.0, 0.15},
      // One second of tone and three of silence: the silent blocks fall under the gates.
      {"tone then silence", signal(4.0, [](double t) { return t < 1.0 ? 0.1 * std::sin(kTau * 1000 * t) : 0.0; }),
       false, -20.0, 1.0},
      // The lows count for less: 40 Hz at the same level reads several LU quieter.
      {"40 Hz", tone(40, 0.1), true, -20.0 - 4.0, 2.5},
  };
  for (const Case& c : cases) {
    const ClipMeasures m = measureClip(*c.clip, {.loop = c.loop});
    EXPECT_NEAR(m.loudness, c.lufs, c.tolerance) << c.what;
  }
  EXPECT_EQ(measureClip(*signal(0.5, [](double) { return 0.0; })).loudness, kSilenceLufs);
  // A 50 ms tick is heard against the silence after it: far under the same tone held.
  EXPECT_LT(measureClip(*tone(1000, 0.1, 0.05)).loudness, -20.0 - 6.0);
}

TEST(ClipMeasures, TruePeakFindsWhatLiesBetweenSamples) {
  // A quarter-rate tone sampled 45 degrees off its crests: every sample is at 0.707, the wave at 1.
  const ClipPtr between = signal(0.1, [](double t) { return std::sin(kTau * 12000 * t + std::numbers::pi / 4); });
  const ClipMeasures m = measureClip(*between, {.loop = true});
  EXPECT_NEAR(m.peak, 0.7071f, 1e-3f);
  EXPECT_NEAR(m.truePeak, 1.0f, 0.03f);
  const ClipMeasures low = measureClip(*tone(100, 0.5), {.loop = true});
  EXPECT_NEAR(low.truePeak, low.peak, 1e-3f);
}

TEST(ClipMeasures, EnergyOutsideTheAudibleBandIsSharedOut) {
  const ClipMeasures clean = measureClip(*tone(1000, 0.5), {.loop = true});
  EXPECT_LT(clean.lowShareDb, -80.0);
  EXPECT_LT(clean.highShareDb, -80.0);
  const ClipMeasures rumble =
      measureClip(*signal(1.0, [](double t) { return 0.4 * std::sin(kTau * 1000 * t) + 0.4 * std::sin(kTau * 8 * t); }),
                  {.loop = true});
  EXPECT_NEAR(rumble.lowShareDb, -3.0, 0.5);
  const ClipMeasures hiss = measureClip(*tone(20000, 0.5), {.loop = true});
  EXPECT_NEAR(hiss.highShareDb, 0.0, 0.5);
  const ClipMeasures offset = measureClip(*signal(1.0, [](double t) { return 0.01 + 0.3 * std::sin(kTau * 500 * t); }));
  EXPECT_NEAR(offset.dc, 0.01, 1e-4);
}

TEST(ClipMeasures, EdgesSeamsAndJumps) {
  // Starts and stops on a held level: both edges stand out; faded over 5 ms, neither does.
  const ClipMeasures hard = measureClip(*signal(0.2, [](double) { return 0.5; }));
  EXPECT_NEAR(hard.startEdge, 0.5f, 0.01f);
  EXPECT_NEAR(hard.endEdge, 0.5f, 0.01f);
  const ClipMeasures soft = measureClip(*signal(0.2, [](double t) {
    return 0.5 * std::min({1.0, t / 0.005, (0.2 - t) / 0.005}) * std::sin(kTau * 300 * t);
  }));
  EXPECT_EQ(soft.startEdge, 0.0f);
  EXPECT_LT(soft.endEdge, 0.01f);

  // A tone that does not fit its loop a whole number of times jumps at the seam.
  const ClipMeasures whole = measureClip(*tone(100, 0.5), {.loop = true});
  EXPECT_LT(whole.seam, 1.01f * whole.stepRms * std::sqrt(2.0f));
  const ClipMeasures broken = measureClip(*tone(101.25, 0.5), {.loop = true});
  EXPECT_GT(broken.seam, 0.3f);
  EXPECT_GT(broken.seam, 10 * broken.stepRms);

  // A snap at 50 ms: a jump, unless the first 60 ms are the declared attack.
  const auto snap = signal(0.2, [](double t) { return t > 0.05 && t < 0.06 ? 0.4 : 0.0; });
  const ClipMeasures loose = measureClip(*snap);
  EXPECT_NEAR(loose.jump, 0.4f, 1e-6f);
  EXPECT_NEAR(loose.jumpAt, 0.05, 1e-3);
  EXPECT_EQ(measureClip(*snap, {.transientSeconds = 0.07f}).jump, 0.0f);
}

}  // namespace
}  // namespace eng::audio
