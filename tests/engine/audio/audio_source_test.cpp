/*
 * Drives audio sources through a real context on fake clocks, so time moves only when a test calls
 * frame(). Each call advances the clock and then steps the context, in that order, so the step
 * sees the new time. The tests judge a source by whether it reports that it is playing.
 */
#include "engine/audio/components/audio_runtime.h"
#include "engine/audio/components/audio_source.h"
#include "engine/loop/context.h"

#include <gtest/gtest.h>

namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  void frame(double dt = 1.0 / 60) {
    clock.advance(dt);
    ctx.step();
  }
  eng::audio::ClipPtr tone(double seconds) {
    auto c = std::make_shared<eng::audio::AudioClip>("tone", 48000, 1, std::vector<float>(static_cast<size_t>(48000 * seconds), 0.1f));
    return c;
  }
  // The clocks come before the context because it takes their addresses: members are built in this
  // order and destroyed in reverse, so the clocks outlive it.
  eng::FakeClock clock;
  eng::FakeWallClock wall;
  eng::Context ctx{eng::ContextConfig{&clock, &wall, 1}};
};

TEST_F(AudioSourceTest, PlayHeadsFollowUnscaledTimeAndPitch) {
  auto& src = ctx.world().createObject("s").addComponent<eng::AudioSource>();
  src.clip = tone(1.0);
  src.pitch = 2;
  src.Play();
  ctx.time().timeScale = 0;  // audio ignores the time scale
  // 27 frames are 0.45 s, or 0.9 s of the clip at pitch 2; six more reach 0.55 s, past its end.
  for (int i = 0; i < 27; ++i) frame();
  EXPECT_TRUE(src.isPlaying());
  for (int i = 0; i < 6; ++i) frame();
  EXPECT_FALSE(src.isPlaying());  // one second at pitch 2 lasts half a second
}

TEST_F(AudioSourceTest, OneShotsCountAsPlayingAndDisableStops) {
  auto& obj = ctx.world().createObject("s");
  auto& src = obj.addComponent<eng::AudioSource>();
  src.PlayOneShot(tone(0.2));
  frame();
  EXPECT_TRUE(src.isPlaying());
  obj.setActive(false);
  EXPECT_FALSE(src.isPlaying());
  src.clip = tone(5);
  src.playOnAwake = true;
  obj.setActive(true);
  // No frame has run since the object came back, so playOnAwake must start the clip during
  // activation.
  EXPECT_TRUE(src.isPlaying());
  src.Stop();
  src.UnPause();  // nothing to resume after a stop
  EXPECT_FALSE(src.isPlaying());
}

TEST_F(AudioSourceTest, InstantiatedCopyKeepsSettingsNotPlayState) {
  auto& tmpl = ctx.world().createObject("t", &ctx.world().templateContainer());
  auto& src = tmpl.addComponent<eng::AudioSource>();
  src.clip = tone(1);
  src.volume = 0.5f;
  auto& copy = ctx.world().instantiate(tmpl);
  auto* c = copy.getComponent<eng::AudioSource>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->clip, src.clip);
  EXPECT_FLOAT_EQ(c->volume, 0.5f);
  EXPECT_FALSE(c->isPlaying());
  // The copy shares the clip but has its own play state, so starting it leaves the source it came
  // from silent.
  c->Play();
  EXPECT_TRUE(c->isPlaying());
  EXPECT_FALSE(src.isPlaying());
}

}  // namespace
