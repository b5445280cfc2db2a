/*
 * Checks two components that turn game events into sound: one reacts to collisions, the other to
 * button presses. The fixture points the hub's pause query and relax call at its own fields, so a
 * test sets paused and reads relax without a real hub. Effects are judged by comparing counters
 * before and after an event, as the counters keep growing within a test.
 */
#include "engine/audio/components/audio_source.h"
#include "engine/physics3d/collision3d.h"
#include "engine/platform/fake_platform.h"
#include "engine/platform/platform_access.h"
#include "engine/storage/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/audio_controller.h"
#include "game/audio/button_click_audio.h"
#include "game/audio/sound_manager.h"
#include "game/audio/suono_on_collision.h"
#include "game/audio/vibration_controller.h"
#include "game/services/hub_bridge.h"
#include "../services/services_fixture.h"

namespace calmora {
namespace {

eng::audio::ClipPtr shortTone() {
  return std::make_shared<eng::audio::AudioClip>("tone", 8000, 1, std::vector<float>(800, 0.1f));
}

class SoundComponentsTest : public testing::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    eng::installPlatform(&platform);
    eng::service<HubBridge>()->isGamePause = [this] { return paused; };
    // Adds up the rates instead of counting calls, so an expected rise of 1 also fixes the rate
    // sent for an impact.
    eng::service<HubBridge>()->setRelax = [this](int rate, bool, float) { relax += rate; };
  }
  void TearDown() override {
    eng::installPlatform(nullptr);
    ServicesFixture::TearDown();
  }
  eng::FakePlatform platform;
  bool paused = false;
  int relax = 0;
};

TEST_F(SoundComponentsTest, ImpactsFasterThanTheThresholdSoundRelaxAndVibrate) {
  auto& services = ctx->world().createObject("Services");
  auto& vib = services.addComponent<VibrationController>();
  auto& sm = services.addComponent<SoundManager>();
  auto& body = ctx->world().createObject("Ball").addComponent<SuonoOnCollision>();
  body.suoni = {shortTone()};
  body.sogliaRumore = 2;
  body.randomPitch = 0;
  frame();
  struct Case {
    eng::Vec3 velocity;
    bool paused;
    bool sounds;
  };
  // With a threshold of 2, the first case hits at exactly 2 and stays silent, so the comparison is
  // strict. The other two share a speed of 5, the length of (0, 3, 4), and differ just in the
  // pause.
  for (Case c : {Case{{0, 2, 0}, false, false}, Case{{0, 3, 4}, true, false}, Case{{0, 3, 4}, false, true}}) {
    paused = c.paused;
    int played = sm.played, pulses = vib.pulses(), relaxed = relax;
    eng::Collision3D hit;
    hit.relativeVelocity = c.velocity;
    body.onCollisionEnter(hit);
    EXPECT_EQ(sm.played, played + (c.sounds ? 1 : 0)) << c.velocity.length();
    EXPECT_EQ(relax, relaxed + (c.sounds ? 1 : 0));
    EXPECT_EQ(vib.pulses(), pulses + (c.sounds ? 1 : 0));
    if (c.sounds) {
      EXPECT_FLOAT_EQ(sm.canali[0]->volume, 1.0f);  // speed 5 over 5
    }
  }
}

TEST_F(SoundComponentsTest, ButtonClickKeepsItsSoundWhenTheButtonsActionIsReplaced) {
  auto& audio = ctx->world().createObject("Audio").addComponent<AudioController>();
  auto& obj = ctx->world().createObject("Button");
  eng::ui::rectOf(obj);
  auto& button = obj.addComponent<eng::ui::Button>();
  auto& click = obj.addComponent<ButtonClickAudio>();
  click.btnClickAudio = shortTone();
  // Lets the components start before the listeners are replaced, so that whatever the click sound
  // set up is already in place when they are cleared.
  frame();
  int actions = 0;
  button.onClick.addListener([&] { ++actions; });
  button.onClick.removeAllListeners();  // as the hub does when it gives a button a new action
  button.onClick.addListener([&] { ++actions; });
  int before = audio.effectsPlayed;
  button.press();
  // One and not two: the first action really was removed, while the sound survived the same
  // clearing.
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(audio.effectsPlayed, before + 1);

  eng::ui::PointerEventData e;
  // The pointer events go straight to the component, so no pointer has to be aimed at the button.
  // Twelve frames give the scale time to ease to 0.8, and later back to 1.
  click.onUiPointerDown(e);
  for (int i = 0; i < 12; ++i) frame();
  EXPECT_NEAR(obj.transform().localScale().x, 0.8f, 1e-4);
  click.onUiPointerUp(e);
  for (int i = 0; i < 12; ++i) frame();
  EXPECT_NEAR(obj.transform().localScale().x, 1.0f, 1e-4);
}

}  // namespace
}  // namespace calmora
