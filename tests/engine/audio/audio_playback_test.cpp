/*
 * Checks the play, pause, stop and one-shot rules of AudioPlayback. A table of scripts runs twice,
 * without a mixer and with one attached, and has to give the same playing state and time both
 * ways. The later tests read rendered samples to follow volume, mute and pause, attach a mixer in
 * mid-clip, and copy or move a playback. The play-head moves when advance is called, while sound
 * comes from rendering, so the two are stepped separately.
 */
#include "engine/audio/audio_playback.h"

#include "engine/audio/mixer.h"
#include "engine/audio/null_audio_backend.h"

#include <gtest/gtest.h>

#include <functional>

namespace eng::audio {
namespace {

// Constant 0.5 samples make output levels easy to predict. At the default rate 1 s is 1000
// samples; tests that read exact device frames pass 48000.
ClipPtr clipOf(double seconds, int rate = 1000) {
  return AudioClip::create("c", rate, 1, std::vector<float>(static_cast<std::size_t>(seconds * rate), 0.5f));
}

// Each case drives a source with a 1 s main clip and 0.5 s one-shots through a script of calls
// and frame steps, then checks is-playing and the main play-head.
struct Case {
  const char* name;
  std::function<void(AudioPlayback&, const ClipPtr& shot)> script;
  bool playing;
  // Seconds into the main clip, after pitch: 1.9 s at pitch 0.5 gives 0.95. One-shots do not move
  // it, and a finished or stopped clip reads 0.
  double time;
};

// Steps add up across calls. In the overlap case the first one-shot ends at 0.5 s, but the second
// began at 0.3 s and still has 0.2 s left at 0.6 s. In the case that must not start over, 0.3 s
// plus 0.25 s passes the 0.5 s length.
const Case kCases[] = {
    {"never started", [](AudioPlayback&, const ClipPtr&) {}, false, 0.0},
    {"plays until the clip ends",
     [](AudioPlayback& p, const ClipPtr&) { p.play(); p.advance(0.9); }, true, 0.9},
    {"finished clip stops playing",
     [](AudioPlayback& p, const ClipPtr&) { p.play(); p.advance(0.6); p.advance(0.6); }, false, 0.0},
    {"loop wraps the play-head",
     [](AudioPlayback& p, const ClipPtr&) { p.setLoop(true); p.play(); p.advance(2.25); }, true, 0.25},
    {"play restarts from zero",
     [](AudioPlayback& p, const ClipPtr&) { p.play(); p.advance(0.7); p.play(); p.advance(0.1); }, true, 0.1},
    {"pause keeps the position and is not playing",
     [](AudioPlayback& p, const ClipPtr&) { p.play(); p.advance(0.4); p.pause(); p.advance(5.0); }, false, 0.4},
    {"unpause resumes from the kept position",
     [](AudioPlayback& p, const ClipPtr&) { p.play(); p.advance(0.4); p.pause(); p.advance(5.0); p.unpause(); p.advance(0.1); },
     true, 0.5},
    {"unpause after stop plays nothing",
     [](AudioPlayback& p, const ClipPtr&) { p.play(); p.advance(0.4); p.stop(); p.unpause(); p.advance(0.1); }, false, 0.0},
    {"unpause after pause then stop plays nothing",
     [](AudioPlayback& p, const ClipPtr& s) { p.play(); p.playOneShot(s); p.pause(); p.stop(); p.unpause(); }, false, 0.0},
    {"pitch 2 halves the duration",
     [](AudioPlayback& p, const ClipPtr&) { p.setPitch(2.0f); p.play(); p.advance(0.51); }, false, 0.0},
    {"pitch 0.5 doubles the duration",
     [](AudioPlayback& p, const ClipPtr&) { p.setPitch(0.5f); p.play(); p.advance(1.9); }, true, 0.95},
    {"one-shot alone counts as playing",
     [](AudioPlayback& p, const ClipPtr& s) { p.playOneShot(s); p.advance(0.4); }, true, 0.0},
    {"one-shot ends on its own length",
     [](AudioPlayback& p, const ClipPtr& s) { p.playOneShot(s); p.advance(0.3); p.advance(0.3); }, false, 0.0},
    {"one-shot keeps playing after the main clip ends",
     [](AudioPlayback& p, const ClipPtr& s) { p.play(); p.advance(0.8); p.playOneShot(s); p.advance(0.3); }, true, 0.0},
    {"one-shots overlap and the last one decides",
     [](AudioPlayback& p, const ClipPtr& s) { p.playOneShot(s); p.advance(0.3); p.playOneShot(s); p.advance(0.3); }, true, 0.0},
    {"one-shot leaves the main clip alone",
     [](AudioPlayback& p, const ClipPtr& s) { p.play(); p.advance(0.3); p.playOneShot(s); p.advance(0.2); }, true, 0.5},
    {"pause holds one-shots too",
     [](AudioPlayback& p, const ClipPtr& s) { p.playOneShot(s); p.pause(); p.advance(3.0); }, false, 0.0},
    {"paused one-shot resumes where it was",
     [](AudioPlayback& p, const ClipPtr& s) { p.playOneShot(s); p.advance(0.3); p.pause(); p.advance(3.0); p.unpause(); p.advance(0.15); },
     true, 0.0},
    {"resumed one-shot does not start over",
     [](AudioPlayback& p, const ClipPtr& s) { p.playOneShot(s); p.advance(0.3); p.pause(); p.unpause(); p.advance(0.25); },
     false, 0.0},
    {"stop ends one-shots",
     [](AudioPlayback& p, const ClipPtr& s) { p.playOneShot(s); p.stop(); }, false, 0.0},
    {"changing the clip stops the main clip",
     [](AudioPlayback& p, const ClipPtr& s) { p.play(); p.setClip(s); }, false, 0.0},
    {"playing without a clip does nothing",
     [](AudioPlayback& p, const ClipPtr&) { p.setClip(nullptr); p.play(); p.playOneShot(nullptr); }, false, 0.0},
};

void runCase(const Case& c, Mixer* mixer, NullAudioBackend* device) {
  AudioPlayback p(mixer);
  p.setClip(clipOf(1.0));
  c.script(p, clipOf(0.5));
  EXPECT_EQ(p.isPlaying(), c.playing) << c.name;
  EXPECT_NEAR(p.time(), c.time, 1e-9) << c.name;
  // Lets the mixer take in the commands this script queued; without it they would pile up over the
  // whole table.
  if (device) device->render(256);
}

TEST(AudioPlayback, PlayPauseStopAndOneShotRulesHeadless) {
  for (const Case& c : kCases) runCase(c, nullptr, nullptr);
}

TEST(AudioPlayback, SameRulesWithAMixerAttached) {
  Mixer mixer;
  NullAudioBackend device(true);
  ASSERT_TRUE(device.open({}, mixer));
  ASSERT_TRUE(device.start());
  for (const Case& c : kCases) runCase(c, &mixer, &device);
  // Sources are destroyed after the render in runCase, so one more render is needed for the mixer
  // to act on the last destruction before voices are counted.
  device.render(48000);
  EXPECT_EQ(mixer.activeVoices(), 0);  // every source above was destroyed, so nothing may linger
}

TEST(AudioPlayback, DrivesMixerVoicesForPauseVolumeAndMute) {
  // At 48 kHz this ramp is 24 frames, shorter than the 64-frame renders below, so a change has
  // settled by the end of a block.
  Mixer mixer(MixerConfig{.rampSeconds = 0.0005f});
  NullAudioBackend device(true);
  device.open({}, mixer);
  device.start();
  AudioPlayback p(&mixer);
  p.setClip(clipOf(1.0, 48000));
  p.setVolume(0.5f);
  p.play();
  EXPECT_NEAR(device.render(64)[0], 0.25f, 1e-6f);
  p.setMute(true);
  // Output is interleaved stereo, so index 126 is the left sample of frame 63, the block's last,
  // read after the ramp.
  EXPECT_NEAR(device.render(64)[126], 0.0f, 1e-6f);
  p.setMute(false);
  p.pause();
  EXPECT_NEAR(device.render(64)[126], 0.0f, 1e-6f);
  // A paused voice still counts as active, which lets unpause carry on with it.
  EXPECT_EQ(mixer.activeVoices(), 1);
  p.unpause();
  EXPECT_NEAR(device.render(64)[126], 0.25f, 1e-6f);
  p.playOneShot(clipOf(0.5, 48000), 2.0f);
  // The main clip gives 0.25 and the one-shot 0.5, which is 0.5 sample times 0.5 source volume
  // times 2 scale.
  EXPECT_NEAR(device.render(64)[126], 0.75f, 1e-6f);
  p.stop();
  device.render(64);
  EXPECT_EQ(mixer.activeVoices(), 0);
}

TEST(AudioPlayback, AttachContinuesFromThePlayHead) {
  Mixer mixer;
  NullAudioBackend device(true);
  device.open({}, mixer);
  device.start();
  AudioPlayback p;  // headless first
  p.setClip(clipOf(0.1, 48000));
  p.play();
  p.advance(0.05);
  p.attach(&mixer);
  auto out = device.render(4800);
  std::size_t sounding = 0;
  for (std::size_t f = 0; f < 4800; ++f) sounding += out[f * 2] != 0.0f;
  // The clip has 4800 frames and 2400 were already played headless, so 2400 nonzero ones remain
  // and the rest of the block is silence.
  EXPECT_NEAR(double(sounding), 2400.0, 2.0);
}

TEST(AudioPlayback, CloneCopiesSettingsButNotSound) {
  AudioPlayback p;
  p.setClip(clipOf(1.0));
  p.setLoop(true);
  p.setPitch(1.5f);
  p.setVolume(0.3f);
  p.play();
  AudioPlayback copy = p.cloneSettings();
  EXPECT_FALSE(copy.isPlaying());
  EXPECT_EQ(copy.clip(), p.clip());
  EXPECT_TRUE(copy.loop());
  EXPECT_FLOAT_EQ(copy.pitch(), 1.5f);
  EXPECT_FLOAT_EQ(copy.volume(), 0.3f);
  AudioPlayback target;
  target.setClip(clipOf(0.2));
  target.play();
  target.copySettingsFrom(p);
  EXPECT_FALSE(target.isPlaying());
  EXPECT_EQ(target.clip(), p.clip());
  EXPECT_FLOAT_EQ(target.pitch(), 1.5f);
  // Unlike a settings copy, a move carries the running play state along.
  AudioPlayback moved = std::move(p);
  EXPECT_TRUE(moved.isPlaying());
}

}  // namespace
}  // namespace eng::audio
