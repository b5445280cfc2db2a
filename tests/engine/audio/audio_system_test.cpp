/*
 * Checks that the audio system keeps play heads moving whether or not a device opens. Each test
 * gives the system a backend, creates playbacks from it, and moves time by hand with update(), or
 * with advance() once the system is gone. With a working backend, rendered samples show the levels
 * as well.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/null_audio_backend.h"
#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace eng::audio {
namespace {

ClipPtr levelClip(double seconds, float value = 0.5f) {
  return AudioClip::create("c", 48000, 1, std::vector<float>(static_cast<std::size_t>(seconds * 48000), value));
}

// A device that refuses to open, like a machine without sound hardware.
class BrokenBackend final : public IAudioBackend {
 public:
  bool open(const AudioDeviceFormat&, Mixer&) override { return false; }
  bool start() override { return false; }
  void stop() override {}
  void close() override {}
  bool isOpen() const override { return false; }
  bool pullsMixer() const override { return true; }
  AudioDeviceFormat format() const override { return {}; }
  const char* name() const override { return "broken"; }
};

TEST(AudioSystem, ListenerVolumeScalesEverySourceAndUpdateAdvancesPlayHeads) {
  log::init(log::Level::Critical);
  auto device = std::make_unique<NullAudioBackend>(true);
  // The system takes ownership of the backend, so this pointer is kept for rendering and is valid
  // only while the system lives.
  NullAudioBackend* raw = device.get();
  AudioSystem audio(std::move(device));
  ASSERT_TRUE(audio.start());
  EXPECT_FALSE(audio.headless());
  auto music = audio.createPlayback();
  auto sfx = audio.createPlayback();
  music->setClip(levelClip(10.0, 0.25f));
  music->setLoop(true);
  music->play();
  sfx->playOneShot(levelClip(0.2, 0.25f));
  // Two voices at 0.25 each sum to 0.5.
  EXPECT_NEAR(raw->render(16)[0], 0.5f, 1e-6f);

  audio.setListenerVolume(0.0f);
  // The first block may still carry the glide down to the new volume, so only the second is
  // checked.
  raw->render(16);
  auto out = raw->render(16);
  EXPECT_EQ(out[0], 0.0f);
  EXPECT_EQ(out[1], 0.0f);

  audio.update(0.25);  // real time: the one-shot is over, the music goes on
  EXPECT_FALSE(sfx->isPlaying());
  EXPECT_TRUE(music->isPlaying());
  EXPECT_NEAR(music->time(), 0.25, 1e-9);
}

TEST(AudioSystem, FailingDeviceFallsBackToHeadlessWithSamePlayHeads) {
  log::init(log::Level::Critical);
  AudioSystem audio(std::make_unique<BrokenBackend>());
  EXPECT_FALSE(audio.start());
  EXPECT_TRUE(audio.headless());
  auto p = audio.createPlayback();
  // There is no mixer here, so update() alone moves the play head: 0.4 s is inside the 0.5 s clip,
  // 0.6 s is past it.
  EXPECT_EQ(p->mixer(), nullptr);
  p->setClip(levelClip(0.5));
  p->play();
  audio.update(0.4);
  EXPECT_TRUE(p->isPlaying());
  audio.update(0.2);
  EXPECT_FALSE(p->isPlaying());
}

TEST(AudioSystem, PlaybacksOutliveTheSystemAndDropVoicesOnShutdown) {
  std::shared_ptr<AudioPlayback> p;
  {
    AudioSystem audio(std::make_unique<NullAudioBackend>(true));
    audio.start();
    p = audio.createPlayback();
    p->setClip(levelClip(1.0));
    p->play();
    EXPECT_EQ(p->mixer(), &audio.mixer());
  }
  EXPECT_EQ(p->mixer(), nullptr);
  // Losing the mixer doesn't end playback. The play head goes on by hand, and 1.5 s passes the end
  // of the 1 s clip.
  EXPECT_TRUE(p->isPlaying());
  p->advance(1.5);
  EXPECT_FALSE(p->isPlaying());
}

}  // namespace
}  // namespace eng::audio
