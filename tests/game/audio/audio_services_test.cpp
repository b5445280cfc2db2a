/*
 * Runs the sound channels, the effects and music controller, vibration and the flashlight against
 * a fake platform, with time advanced by simulated frames. The fixture installs the platform after
 * the base set-up and removes it before the base tear-down. Tests that add a component run a frame
 * before relying on its start-up work. Results are read from public state such as clips, lists and
 * counters, so no sound has to be heard.
 */
#include "engine/audio/components/audio_source.h"
#include "engine/platform/fake_platform.h"
#include "engine/platform/platform_access.h"
#include "engine/storage/settings.h"
#include "game/audio/audio_controller.h"
#include "game/audio/flash_light.h"
#include "game/audio/sound_manager.h"
#include "game/audio/vibration_controller.h"
#include "game/services/hub_bridge.h"
#include "../services/services_fixture.h"

namespace calmora {
namespace {

eng::audio::ClipPtr tone(double seconds) {
  // The samples are a constant 0.1, since just the length matters here: tone(2) holds 16000
  // samples, exactly 2 s at 8000 Hz.
  return std::make_shared<eng::audio::AudioClip>("tone", 8000, 1,
                                                 std::vector<float>(static_cast<size_t>(8000 * seconds), 0.1f));
}

class AudioServicesTest : public testing::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    eng::installPlatform(&platform);
  }
  void TearDown() override {
    // The installed pointer refers to a member of this fixture, so it must be cleared before the
    // fixture is destroyed.
    eng::installPlatform(nullptr);
    ServicesFixture::TearDown();
  }
  void seconds(double s) {
    // Counts 60 frames to the second. Adding 0.5 rounds to the nearest frame, so seconds(3.9) runs
    // 234 frames even if the product lands just below that.
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) frame();
  }
  eng::FakePlatform platform;
};

TEST_F(AudioServicesTest, ChannelsRestartPitchAndWaitForComplete) {
  auto* sm = SoundManager::Instance();
  ASSERT_NE(sm, nullptr);
  ASSERT_GE(sm->canali.size(), 3u);
  auto a = tone(1), b = tone(1);
  sm->Play(a, 1.5f, 0, 0.5f, 1, false);
  sm->Play(b, 1.0f, 0, 0.5f, 1, false);  // the second call wins
  EXPECT_EQ(sm->canali[1]->clip, b);
  EXPECT_FLOAT_EQ(sm->canali[1]->pitch, 1.0f);  // no random offset with randomPitch 0
  sm->Play(a, 1.0f, 0, 0.5f, 1, true);  // still playing: dropped
  EXPECT_EQ(sm->canali[1]->clip, b);
  // The offset is random, so one draw proves little; twenty draws must stay within 1.0 plus or
  // minus 0.28, with a small allowance for float rounding.
  for (int i = 0; i < 20; ++i) {
    sm->Play(a, 1.0f, 0.28f, 1, 0, false);
    EXPECT_GE(sm->canali[0]->pitch, 0.72f - 1e-6f);
    EXPECT_LE(sm->canali[0]->pitch, 1.28f + 1e-6f);
  }
  sm->StopSFX();
  EXPECT_FALSE(sm->canali[1]->isPlaying());
}

TEST_F(AudioServicesTest, LoopingEffectLastsWholeLoopsThenIsRemoved) {
  auto& ac = ctx->world().createObject("Audio").addComponent<AudioController>();
  ac.GameMusic = tone(3);
  frame();
  // Five seconds hold two whole 2 s loops, so the effect ends at 4 s: still listed after 3.9 s,
  // gone after 4.1 s.
  ac.PlaySfx(tone(2), true, 5, true);
  ASSERT_EQ(ac.sfxList.size(), 1u);
  auto copy = ac.sfxList[0];
  EXPECT_TRUE(copy->isPlaying());
  seconds(3.9);
  EXPECT_EQ(ac.sfxList.size(), 1u);
  seconds(0.2);
  EXPECT_TRUE(ac.sfxList.empty());
  EXPECT_FALSE(copy);  // destroyed after 4 s of game time
  ac.PlaySfx(tone(2), true, 1.5f, true);  // shorter than the clip: removed at once
  EXPECT_TRUE(ac.sfxList.empty());
}

TEST_F(AudioServicesTest, EffectsCheckTheConnectionAtMostEveryFiveSecondsAndNeverOffline) {
  auto& ac = ctx->world().createObject("Audio").addComponent<AudioController>();
  ac.GameMusic = tone(3);
  bool online = true;
  int checks = 0;
  eng::service<HubBridge>()->isConnected = [&] { return online; };
  eng::service<HubBridge>()->checkConnection = [&] { ++checks; };
  frame();
  ac.PlaySfx(tone(0.1));
  ac.PlaySfx(tone(0.1));
  EXPECT_EQ(checks, 1);
  seconds(5.1);
  ac.PlaySfx(tone(0.1), false, 0, true);  // opted out
  EXPECT_EQ(checks, 1);
  // This check shows that the opted-out effect just before it did not restart the five-second
  // wait.
  ac.PlaySfx(tone(0.1));
  EXPECT_EQ(checks, 2);
  online = false;
  // The wait has run out again, so being offline is the one reason left for the count to stay at
  // 2.
  seconds(5.1);
  ac.PlaySfx(tone(0.1));
  EXPECT_EQ(checks, 2);
}

TEST_F(AudioServicesTest, MusicStartsShortlyAndPausesKeepingItsPlace) {
  auto& ac = ctx->world().createObject("Audio").addComponent<AudioController>();
  ac.GameMusic = tone(10);
  frame();
  frame();
  EXPECT_FALSE(ac.asMusic->isPlaying());
  seconds(0.1);
  ASSERT_TRUE(ac.asMusic->isPlaying());
  seconds(1);
  ac.StopAndStartMusic(false);
  double at = ac.asMusic->time();
  seconds(1);
  ac.StopAndStartMusic(true);
  EXPECT_TRUE(ac.asMusic->isPlaying());
  // No frame runs between resuming and this check, so the position must match almost exactly.
  EXPECT_NEAR(ac.asMusic->time(), at, 1e-6);
}

TEST_F(AudioServicesTest, VibrationDefaultsOnOnceAndHonoursTheSwitch) {
  auto& vc = ctx->world().createObject("Vib").addComponent<VibrationController>();
  frame();
  EXPECT_EQ(eng::Settings::instance().getInt("vibrazione"), 1);
  vc.Vibrate();
  EXPECT_EQ(vc.pulses(), 1);
  eng::Settings::instance().setInt("vibrazione", 0);
  vc.Vibrate();
  EXPECT_EQ(vc.pulses(), 1);
  newContext();  // a restart keeps the player's choice
  // The new component's first frame finds a stored 0 and must leave it alone; the default of 1 is
  // for a missing setting.
  ctx->world().createObject("Vib").addComponent<VibrationController>();
  frame();
  EXPECT_EQ(eng::Settings::instance().getInt("vibrazione"), 0);
}

TEST_F(AudioServicesTest, FlashlightPicksCallsByApiLevelAndFailsSilently) {
  FlashLight::TurnOn();  // no plug-in: nothing happens, nothing throws
  // Being static, it can be set by a lambda that captures nothing, and it outlives the test if the
  // callback is kept.
  static bool light = false;
  FlashLight::installDesktopPlugin(platform.bridge(), [](bool on) { light = on; });
  FlashLight::TurnOn();
  EXPECT_TRUE(light);
  FlashLight::TurnOff();
  EXPECT_FALSE(light);
  EXPECT_EQ(FlashLight::getSDKInt(), 33);
}

}  // namespace
}  // namespace calmora
