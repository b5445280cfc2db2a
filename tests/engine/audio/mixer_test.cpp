/*
 * Checks the mixer and its limiter on samples rendered into memory. A test issues commands such as
 * play() or stop(), renders blocks that each continue where the last one ended, and reads the
 * output. Commands wait in a bounded queue until a mix takes them, so their effect shows only in
 * the next render. Output is interleaved stereo: frame f has its left sample at 2f and its right
 * at 2f + 1. Constant clips let a sample be read directly as a gain, while sines show pitch and
 * smoothness.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/limiter.h"

#include "tests/support/clip_metrics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace eng::audio {
namespace {

// Each sample has the same level, so any change within the output comes from the mixer and not
// from the clip.
ClipPtr constant(float value, std::size_t frames, int rate = 48000, int channels = 1) {
  return AudioClip::create("const", rate, channels, std::vector<float>(frames * channels, value));
}

// The peak is 0.5, and the frame count is truncated to a whole number: 0.01 s at 48000 gives 480
// frames.
ClipPtr sine(double hz, double seconds, int rate) {
  std::vector<float> s(static_cast<std::size_t>(seconds * rate));
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = float(0.5 * std::sin(2 * std::numbers::pi * hz * i / rate));
  return AudioClip::create("sine", rate, 1, std::move(s));
}

std::vector<float> render(Mixer& m, std::size_t frames) {
  std::vector<float> out(frames * 2);
  m.mix(out.data(), frames);
  return out;
}

// Frames until the output goes silent for good.
std::size_t soundingFrames(const std::vector<float>& stereo) {
  // Remembers the last sounding frame, so a gap in the middle doesn't end the count, and silence
  // gives 0. Only the left channel is read, so a voice panned hard right would count as silent.
  std::size_t last = 0;
  for (std::size_t f = 0; f < stereo.size() / 2; ++f) {
    if (std::fabs(stereo[f * 2]) > 1e-6f) last = f + 1;
  }
  return last;
}

TEST(Mixer, SumsVoicesAppliesMasterAndLimits) {
  Mixer m;
  m.play(constant(0.25f, 1000));
  // 0.5 at volume 0.5 adds 0.25 to the first voice's 0.25.
  m.play(constant(0.5f, 1000), {.volume = 0.5f});
  auto out = render(m, 100);
  EXPECT_NEAR(out[0], 0.5f, 1e-6f);
  EXPECT_NEAR(out[1], 0.5f, 1e-6f);

  m.setMasterVolume(0.5f);
  render(m, 1);  // the master glides to its new value across one block
  out = render(m, 10);
  // Index 18 is the left sample of frame 9, the last in the block: 0.5 at half master.
  EXPECT_NEAR(out[18], 0.25f, 1e-6f);

  m.setMasterVolume(1.0f);
  // The first two voices are still sounding, so the sum is 0.5 + 0.9 + 0.9 = 2.3, well over the
  // ceiling.
  m.play(constant(0.9f, 1000));
  m.play(constant(0.9f, 1000));
  render(m, 1);
  out = render(m, 10);
  EXPECT_NEAR(out[0], Limiter::kCeiling, 1e-6f);
  std::vector<std::int16_t> pcm(20);
  m.mixInt16(pcm.data(), 10);
  EXPECT_NEAR(pcm[0], Limiter::kCeiling * 32767, 1.0);
}

// Every voice of the pool at full volume on loud, differently pitched material, panned hard:
// the sum is many times full scale, and the output still never passes the ceiling, then comes
// back to the untouched level once the crowd is gone.
TEST(Mixer, ThirtyTwoFullVoicesNeverClipTheOutput) {
  Mixer m(MixerConfig{.voices = 32});
  // Even voices go left and odd ones right, 16 to a side. Frequencies run from 110 to 770 Hz
  // before pitch, and pitch from 0.9 to 1.21.
  for (int v = 0; v < 32; ++v) {
    m.play(sine(110.0 * (1 + v % 7), 0.5, 48000),
           {.volume = 1.0f, .pitch = 0.9f + 0.01f * float(v), .pan = v % 2 ? 1.0f : -1.0f});
  }
  const auto out = render(m, 12000);
  float peak = 0;
  for (float s : out) peak = std::max(peak, std::fabs(s));
  EXPECT_LE(peak, Limiter::kCeiling + 1e-6f);
  EXPECT_GT(peak, 0.8f * Limiter::kCeiling) << "limited, not silenced";
  // 12000 frames are 0.25 s, at most about 0.3 s of a 0.5 s clip at the highest pitch, so no voice
  // has ended yet.
  EXPECT_EQ(m.activeVoices(), 32);

  m.stopAll();
  render(m, 2 * 48000);  // the release runs out
  m.play(constant(0.5f, 1000));
  const auto after = render(m, 10);
  EXPECT_FLOAT_EQ(after[0], 0.5f);
}

TEST(Limiter, HoldsTheCeilingOnAStepAndLetsGoGradually) {
  Limiter lim(48000);
  std::vector<float> x(2 * 4800, 0.0f);
  // The index counts samples, not frames, so even ones put +3 on the left and odd ones -3 on the
  // right.
  for (std::size_t i = 0; i < 2 * 480; ++i) x[i] = i % 2 ? -3.0f : 3.0f;  // 10 ms at 3x full scale
  for (std::size_t i = 2 * 480; i < x.size(); ++i) x[i] = 0.5f;
  lim.process(x.data(), 4800);
  // The very first sample is loud and already has to be at the ceiling, so the limiter gets no
  // time to react.
  EXPECT_NEAR(x[0], Limiter::kCeiling, 1e-6f);
  EXPECT_NEAR(x[1], -Limiter::kCeiling, 1e-6f);
  // Just after the burst the quiet part is still held down, and rises without a step.
  EXPECT_LT(x[2 * 481], 0.5f * 0.35f);
  float biggestStep = 0;
  // Starts one frame after the sample checked above, so the burst's own jump stays out. The
  // difference is signed because the level is recovering upwards.
  for (std::size_t f = 482; f < 4800; ++f) biggestStep = std::max(biggestStep, x[2 * f] - x[2 * (f - 1)]);
  EXPECT_LT(biggestStep, 1e-3f);
  EXPECT_GT(x.back(), x[2 * 481]);
}

TEST(Mixer, PanUsesBalanceAndMonoDeviceDownmixes) {
  Mixer m;
  m.play(constant(0.5f, 1000), {.pan = -1.0f});
  auto out = render(m, 4);
  // Balance leaves the near side at its full 0.5 and mutes the far one; a constant-power pan would
  // not behave this way at the centre, where both sides keep full level too.
  EXPECT_NEAR(out[0], 0.5f, 1e-6f);
  EXPECT_NEAR(out[1], 0.0f, 1e-6f);
  std::vector<float> mono(4);
  m.mix(mono.data(), 4, 1);
  // The mono output is the mean of both sides: (0.5 + 0) / 2 = 0.25.
  EXPECT_NEAR(mono[0], 0.25f, 1e-6f);
}

TEST(Mixer, PitchAndRateScaleDuration) {
  struct Case {
    int clipRate;
    float pitch;
    std::size_t expected;  // output frames at 48 kHz for a 4800-frame clip
  };
  // The expected length is 4800 * 48000 / (clip rate * pitch); for 22050 Hz that is 10448.98,
  // rounded to 10449.
  for (Case c : {Case{48000, 1.0f, 4800}, Case{48000, 2.0f, 2400}, Case{48000, 0.5f, 9600},
                 Case{24000, 1.0f, 9600}, Case{22050, 1.0f, 10449}}) {
    Mixer m;
    m.play(constant(0.5f, 4800, c.clipRate), {.pitch = c.pitch});
    const std::size_t got = soundingFrames(render(m, 20000));
    EXPECT_NEAR(double(got), double(c.expected), 2.0) << c.clipRate << " @" << c.pitch;
    // A voice that reaches its end gives up its slot without a stop().
    EXPECT_EQ(m.activeVoices(), 0);
  }
}

TEST(Mixer, ResamplingKeepsLengthAndPitch) {
  // One second at 22050 Hz stays one second at 48 kHz, and its 441 Hz stays 441 Hz.
  Mixer m;
  m.play(sine(441.0, 1.0, 22050));
  auto out = render(m, 50000);
  EXPECT_NEAR(double(soundingFrames(out)), 48000.0, 3.0);
  std::vector<float> left(48000);
  for (std::size_t i = 0; i < left.size(); ++i) left[i] = out[i * 2];
  // 480 Hz serves as a probe beside the tone: a wrong resampling ratio would move power away from
  // 441 Hz.
  const double on = testing::powerAt(left, 441.0, 48000), off = testing::powerAt(left, 480.0, 48000);
  EXPECT_GT(on, 0.05);
  EXPECT_GT(on, off * 1000.0);
}

TEST(Mixer, LoopingVoiceWrapsWithoutASeam) {
  // 100 Hz fits 480 frames exactly; a resampled, pitched loop must stay as smooth as the sine.
  Mixer m;
  // At pitch 1.37 the 480-frame loop lasts about 350.4 output frames, so wraps fall between
  // samples, where a seam would show.
  m.play(sine(100.0, 0.01, 48000), {.pitch = 1.37f, .loop = true});
  auto out = render(m, 48000);
  std::vector<float> left(out.size() / 2);
  for (std::size_t i = 0; i < left.size(); ++i) left[i] = out[i * 2];
  float worst = 0.0f;
  for (std::size_t i = 1; i < left.size(); ++i) worst = std::max(worst, std::fabs(left[i] - left[i - 1]));
  // The steepest step of a 0.5 sine at 100 * 1.37 = 137 Hz, about 0.009 per frame. A jump at the
  // wrap would exceed it.
  const float ideal = float(0.5 * 2 * std::numbers::pi * 137.0 / 48000);
  EXPECT_LT(worst, ideal * 1.05f);
  EXPECT_EQ(m.activeVoices(), 1);
}

TEST(Mixer, StopAndPauseFadeInsteadOfClicking) {
  Mixer m(MixerConfig{.rampSeconds = 0.004f});
  const VoiceId id = m.play(constant(0.8f, 48000));
  render(m, 100);
  m.pause(id);
  auto out = render(m, 400);
  float worstStep = 0.0f;
  for (std::size_t f = 1; f < 400; ++f) worstStep = std::max(worstStep, std::fabs(out[f * 2] - out[f * 2 - 2]));
  // The ramp itself steps by 0.8 / 192, about 0.0042, which leaves some room under the limit of
  // about 0.0053.
  EXPECT_LT(worstStep, 0.8f / 150.0f);  // a 192-frame ramp, never a jump
  EXPECT_EQ(out[399 * 2], 0.0f);
  // A paused voice keeps its slot and stays active even when silent; a stopped one, below, is
  // released once its fade is over.
  EXPECT_TRUE(m.isActive(id));

  m.resume(id);
  out = render(m, 400);
  EXPECT_NEAR(out[399 * 2], 0.8f, 1e-5f);
  m.stop(id);
  out = render(m, 400);
  EXPECT_EQ(out[399 * 2], 0.0f);
  EXPECT_FALSE(m.isActive(id));
  EXPECT_EQ(m.activeVoices(), 0);
}

TEST(Mixer, BusGainsGlideAtABoundedRateWhateverTheBlockSizeAndLeaveOtherBusesAlone) {
  // Left: a music voice; right: an effect, each panned hard to one side.
  for (std::size_t block : {std::size_t{16}, std::size_t{1024}}) {
    SCOPED_TRACE(block);
    Mixer m(MixerConfig{.busSweepSeconds = 0.05f});
    m.play(constant(0.8f, 48000 * 2), {.pan = -1, .loop = true, .bus = Bus::Music});
    m.play(constant(0.6f, 48000 * 2), {.pan = 1, .loop = true, .bus = Bus::Effects});
    // Both voices are already sounding at full gain before the volume changes, and this block is
    // left out of the measurement.
    render(m, 64);
    m.setBusVolume(Bus::Music, 0.25f);
    // busVolume() reports the target at once, while busGainNow(), read after the renders, reports
    // where the glide has got to.
    EXPECT_FLOAT_EQ(m.busVolume(Bus::Music), 0.25f);
    std::vector<float> out;
    // Going from 1 to 0.25 takes 0.75 of the 2400-frame sweep, 1800 frames, so 4800 are ample.
    // With blocks of 1024 the loop runs to 5120.
    for (std::size_t done = 0; done < 4800; done += block) {
      auto part = render(m, block);
      out.insert(out.end(), part.begin(), part.end());
    }
    float worstStep = 0, lowestRight = 1;
    for (std::size_t f = 1; f < out.size() / 2; ++f) {
      worstStep = std::max(worstStep, std::fabs(out[f * 2] - out[f * 2 - 2]));
      lowestRight = std::min(lowestRight, out[f * 2 + 1]);
    }
    // The whole range in 50 ms is 1/2400 of the voice's level per frame, never a jump.
    EXPECT_LT(worstStep, 0.8f / 2400.0f * 1.01f);
    // The last left sample: 0.8 * 0.25 = 0.2.
    EXPECT_NEAR(out[out.size() - 2], 0.2f, 1e-4f) << "arrives within 100 ms";
    EXPECT_NEAR(m.busGainNow(Bus::Music), 0.25f, 1e-5f);
    EXPECT_NEAR(lowestRight, 0.6f, 1e-5f) << "the effects bus never moved";
  }
}

TEST(Mixer, BusVolumeClampsAndANewVoiceStartsAtItsBusGain) {
  Mixer m;
  m.setBusVolume(Bus::Effects, 7.0f);
  EXPECT_EQ(m.busVolume(Bus::Effects), 1.0f);
  // NaN can't be ordered by a plain clamp, so it needs a defined result, which is silence.
  m.setBusVolume(Bus::Effects, std::nanf(""));
  EXPECT_EQ(m.busVolume(Bus::Effects), 0.0f);
  m.setBusVolume(Bus::Effects, 0.5f);
  render(m, 4800);  // the bus settles while nothing plays
  m.play(constant(0.8f, 1000), {.pan = 1});
  auto out = render(m, 10);
  // This is the right sample of the very first frame: 0.8 * 0.5 = 0.4, with no glide down from
  // full gain.
  EXPECT_NEAR(out[1], 0.4f, 1e-5f);
}

TEST(Mixer, PausedVoiceKeepsItsPosition) {
  Mixer m(MixerConfig{.rampSeconds = 0.0001f});  // 4-frame ramps keep the arithmetic simple
  const VoiceId id = m.play(constant(0.5f, 4800));
  render(m, 1000);
  m.pause(id);
  // Longer than the whole clip, so a voice that kept moving while paused would have nothing left
  // to play.
  render(m, 20000);
  m.resume(id);
  const std::size_t rest = soundingFrames(render(m, 20000));
  // 4800 - 1000 = 3800 frames remain; the tolerance covers the short ramps around the pause.
  EXPECT_NEAR(double(rest), 3800.0, 8.0);
}

TEST(Mixer, StaleIdsAreIgnoredAfterTheSlotIsReused) {
  Mixer m(MixerConfig{.voices = 1});
  const VoiceId first = m.play(constant(0.5f, 10));
  render(m, 20);  // first ends on its own
  EXPECT_FALSE(m.isActive(first));
  const VoiceId second = m.play(constant(0.25f, 1000));
  // The slot is the same but the ids differ, so an id has to hold more than its slot number.
  ASSERT_EQ(second.slot(), first.slot());
  ASSERT_NE(second, first);
  // Both commands name the finished voice. If they were matched by slot alone, they would silence
  // the second one.
  m.stop(first);
  m.setVolume(first, 0.0f);
  auto out = render(m, 400);
  EXPECT_NEAR(out[399 * 2], 0.25f, 1e-6f);
  EXPECT_TRUE(m.isActive(second));
}

TEST(Mixer, FullPoolStealsTheOldestOneShotButNeverALoop) {
  Mixer m(MixerConfig{.voices = 2});
  const VoiceId music = m.play(constant(0.1f, 100000), {.loop = true});
  const VoiceId a = m.play(constant(0.1f, 100000));
  render(m, 10);
  // The loop is the older voice, so choosing by age alone would take it; the one-shot has to give
  // way instead.
  const VoiceId b = m.play(constant(0.1f, 100000));
  ASSERT_TRUE(b.valid());
  EXPECT_EQ(b.slot(), a.slot());
  render(m, 10);
  EXPECT_TRUE(m.isActive(music));
  EXPECT_FALSE(m.isActive(a));
  EXPECT_EQ(m.activeVoices(), 2);

  Mixer loopsOnly(MixerConfig{.voices = 1});
  loopsOnly.play(constant(0.1f, 100), {.loop = true});
  // With nothing but loops in the pool there is nothing to steal, and play() returns an invalid id
  // that callers must expect.
  EXPECT_FALSE(loopsOnly.play(constant(0.1f, 100)).valid());
}

TEST(Mixer, StartOffsetSeekAndNullClip) {
  Mixer m;
  EXPECT_FALSE(m.play(nullptr).valid());
  // Starting at 0.05 s skips 2400 of the 4800 frames.
  m.play(constant(0.5f, 4800), {.startSeconds = 0.05});
  EXPECT_NEAR(double(soundingFrames(render(m, 10000))), 2400.0, 2.0);
  const VoiceId id = m.play(constant(0.5f, 4800));
  // 0.09 s is frame 4320, which leaves 480. The seek is queued behind the play, so both apply
  // before the first sample.
  m.seek(id, 0.09);
  EXPECT_NEAR(double(soundingFrames(render(m, 10000))), 480.0, 2.0);
}

TEST(Mixer, QueueOverflowDropsCommandsAndCounts) {
  Mixer m(MixerConfig{.commandCapacity = 16});
  auto clip = constant(0.1f, 10);
  int accepted = 0;
  for (int i = 0; i < 40; ++i) accepted += m.play(clip).valid() ? 1 : 0;
  // Nothing empties the queue between the calls, so 16 fit and the other 24 are dropped, each with
  // an invalid id. The render below drains it and makes room again.
  EXPECT_EQ(accepted, 16);
  EXPECT_EQ(m.droppedCommands(), 24u);
  render(m, 64);
  EXPECT_TRUE(m.play(clip).valid());
}

TEST(Mixer, ReleasesClipsOnlyAfterTheDeviceIsDone) {
  Mixer m;
  auto clip = constant(0.1f, 100);
  std::weak_ptr<const AudioClip> watch = clip;
  // Moving the clip in leaves this test without a strong reference, so the weak pointer shows
  // exactly when the mixer lets go.
  m.play(std::move(clip));
  render(m, 10);
  EXPECT_FALSE(watch.expired());  // still sounding
  render(m, 200);
  // The 100-frame clip ended during the last render; the check follows this call, which clears
  // what finished voices held.
  m.collectGarbage();
  EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace eng::audio
