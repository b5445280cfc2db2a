// The settings card's comforts played through the screen: volume sliders dragged by a finger,
// the haptics chooser, reduced motion and the battery saver, each kept across a restart.
#include "engine/audio/components/audio_runtime.h"
#include "engine/audio/components/audio_source.h"
#include "engine/loop/motion_preference.h"
#include "engine/runtime/idle_pacer.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"
#include "game/app/carousel/feature_banner_control.h"
#include "game/app/settings/player_settings.h"
#include "game/audio/vibration_controller.h"
#include "hub_fixture.h"

namespace calmora::testing {
namespace {

// Works the settings card as a player would, with drags, button presses and script commands, then
// looks for the effect where it lands: the mixer's buses, the platform's recorded haptic calls,
// the motion preference, the idle pacer and the carousel. What is stored is read back through
// state("settings"). Each test has to boot and open the menu before it touches the card, and a
// second boot() within a test stands for a restart that must find the stored values again.
class ComfortsTest : public HubFixture {
 protected:
  // Looked up on each call and not kept, because a second boot() brings a new audio runtime.
  eng::audio::Mixer& mixer() { return eng::audio::AudioRuntime::current()->system().mixer(); }
  template <typename T>
  T* widget(const char* name) {
    // Null means either that no object has this name or that it lacks the component.
    eng::GameObject* o = app->world().find(name);
    return o ? o->getComponent<T>() : nullptr;
  }
  // The screen pixel at a fraction across a slider's track, where the card shows it.
  eng::Vec2 onTrack(const char* slider, float t) {
    auto* ui = eng::ui::UiSystem::current();
    // Brings the layout up to date first, so the corners read below are those of the current
    // frame.
    ui->refresh();
    auto* s = widget<eng::ui::Slider>(slider);
    auto* track = s->transform().find("Track");
    auto corners = eng::ui::rectOf(track->gameObject()).worldCorners();
    // Corner 0 to corner 3 runs along the track and corner 0 to corner 1 across it. With t = 0.4
    // the point lies 40% of the way along, and the half step keeps it on the track's middle line.
    const eng::Vec3 at = corners[0] + (corners[3] - corners[0]) * t + (corners[1] - corners[0]) * 0.5f;
    const auto* group = ui->groupOf(s->getComponent<eng::ui::Image>());
    const eng::Vec3 px = group->math.worldToScreenPoint(at);
    return {px.x, px.y};
  }
  void dragSlider(const char* slider, float from, float to) {
    // Both ends are worked out before the finger moves. swipe() gives the number of frames the
    // gesture needs, and two more let the release take effect.
    app->step(app->input().swipe(onTrack(slider, from), onTrack(slider, to), 12) + 2);
  }
  // A failed ASSERT leaves only this helper, so the calling test carries on after it.
  void run(const std::string& script) { ASSERT_EQ(app->runScript(script).exitCode, 0) << script; }
};

TEST_F(ComfortsTest, SlidersSetTheMusicAndEffectsBusesAndEveryComfortSurvivesARestart) {
  boot();
  openMenu();
  EXPECT_EQ(mixer().busVolume(eng::audio::Bus::Music), 1.0f) << "a fresh install plays at full volume";
  auto fresh = state("settings");
  EXPECT_EQ(fresh["haptics"], "strong");
  EXPECT_EQ(fresh["reducedMotion"], false);
  EXPECT_EQ(fresh["batterySaver"], true);

  run("close-popups\nsettings\n");
  // onTrack() takes positions from the card as it stands, so a drag begun while it still grows
  // would aim at a track that is moving.
  app->runFor(0.3);  // the card has grown to its size
  dragSlider("SliderMusic", 1.0f, 0.4f);
  // A drag lands on whole pixels, so the stored percentage may be a little off 40; the bus gets
  // the same tolerance as a fraction, 0.02.
  EXPECT_NEAR(eng::service<PlayerSettings>()->musicVolume(), 40, 2);
  EXPECT_NEAR(mixer().busVolume(eng::audio::Bus::Music), 0.4f, 0.02f);
  EXPECT_EQ(mixer().busVolume(eng::audio::Bus::Effects), 1.0f) << "the other slider's bus stays";
  dragSlider("SliderSfx", 1.0f, 0.0f);
  EXPECT_EQ(mixer().busVolume(eng::audio::Bus::Effects), 0.0f);
  EXPECT_EQ(eng::AudioListener::volume(), 1.0f) << "the sound switch is apart from the sliders";
  ASSERT_TRUE(press("BtnHapticsLight"));
  run("click ToggleReducedMotion\nclick ToggleBatterySaver\n");
  EXPECT_TRUE(eng::MotionPreference::reduced());
  EXPECT_FALSE(eng::IdlePacer::current()->enabled());
  // Keeps the value the drag really gave, so the checks after the restart can be exact: a stored
  // 39 must come back as 39 and set the bus to 0.39.
  const int music = eng::service<PlayerSettings>()->musicVolume();

  boot();
  openMenu();
  auto kept = state("settings");
  EXPECT_EQ(kept["musicVolume"], music);
  EXPECT_EQ(kept["sfxVolume"], 0);
  EXPECT_EQ(kept["haptics"], "light");
  EXPECT_EQ(kept["reducedMotion"], true);
  EXPECT_EQ(kept["batterySaver"], false);
  EXPECT_NEAR(mixer().busVolume(eng::audio::Bus::Music), music / 100.0f, 1e-6f) << "applied at start";
  EXPECT_TRUE(eng::MotionPreference::reduced());
  run("close-popups\nsettings\n");
  EXPECT_EQ(widget<eng::ui::Slider>("SliderMusic")->value(), music) << "the card shows what is stored";
  EXPECT_TRUE(widget<eng::ui::Toggle>("ToggleReducedMotion")->isOn());
  EXPECT_FALSE(widget<eng::ui::Toggle>("ToggleBatterySaver")->isOn());
}

TEST_F(ComfortsTest, HapticsStrengthSetsThePulseAndOffIsTheVibrationSwitch) {
  boot();
  openMenu();
  run("close-popups\nsettings\n");
  auto pulse = [this] {
    // Earlier presses may have left pulses of their own, so the record is emptied to leave just
    // this one. No recorded call counts as amplitude 0, which is what Off expects.
    platform.clearCalls();
    eng::service<VibrationController>()->Vibrate();
    return platform.haptics().empty() ? 0 : platform.haptics().back().amplitude;
  };
  struct Case {
    const char* button;
    int amplitude;
    bool switchOn;
  };
  // The order matters: Strong after Off shows that choosing a strength turns vibration back on,
  // and ending on Light sets the strength the round switch must restore below.
  for (const Case& c : {Case{"BtnHapticsLight", 110, true}, Case{"BtnHapticsOff", 0, false},
                        Case{"BtnHapticsStrong", 255, true}, Case{"BtnHapticsLight", 110, true}}) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(press(c.button));
    EXPECT_EQ(pulse(), c.amplitude);
    EXPECT_EQ(launcher()->vibrazione, c.switchOn);
    EXPECT_EQ(launcher()->iconVibOn->activeSelf(), c.switchOn);
  }
  // The round switch turns it off and back on at the strength chosen before.
  ASSERT_TRUE(press("BtnVibration"));
  EXPECT_EQ(state("settings")["haptics"], "off");
  ASSERT_TRUE(press("BtnVibration"));
  EXPECT_EQ(state("settings")["haptics"], "light");
  EXPECT_EQ(pulse(), 110);
}

TEST_F(ComfortsTest, ReducedMotionStopsTheCarouselAndThePopupBounce) {
  boot();
  openMenu();
  auto* carousel = app->world().findObjectOfType<FeatureBannerControl>();
  ASSERT_NE(carousel, nullptr);
  run("setting reducedMotion on\nclose-popups\n");
  const int dot = carousel->indexNode;
  // Time for two automatic switches and a second to spare, so a carousel that still ran would have
  // moved on.
  app->runFor(carousel->timeRateSwipe * 2 + 1);
  EXPECT_EQ(carousel->indexNode, dot) << "no card slides by itself";

  run("close-popups\nsettings\n");
  eng::Transform& card = *app->world().find("PopUpSetting")->transform().find("Card");
  // Read straight after the script, with no frames run in between, since later a normal pop-in
  // would have reached 1 as well.
  EXPECT_FLOAT_EQ(card.localScale().x, 1.0f) << "shown at its size at once, only fading in";
  run("close-popups\nsetting reducedMotion off\n");
  ASSERT_TRUE(press("BtnCloseSetting"));
  run("close-popups\nsettings\n");
  EXPECT_LT(card.localScale().x, 0.99f) << "it grows in again";
  app->runFor(carousel->timeRateSwipe + 0.5);
  EXPECT_NE(carousel->indexNode, dot);
}

TEST_F(ComfortsTest, SettingCommandRefusesWhatTheCardCannotSet) {
  boot();
  openMenu();
  // One line for each kind of refusal: above the range, below it, an unknown strength, a word that
  // is neither on nor off, an unknown setting and a missing value.
  for (const char* line : {"setting musicVolume 120", "setting sfxVolume -1", "setting haptics loud",
                           "setting reducedMotion maybe", "setting brightness 3", "setting musicVolume"}) {
    SCOPED_TRACE(line);
    EXPECT_NE(app->runScript(std::string(line) + "\n").exitCode, 0);
  }
  auto s = state("settings");
  // These are the values of a fresh install. A 120 cut down to 100 would look the same here, so it
  // is the exit code above that tells a refusal from a clamp.
  EXPECT_EQ(s["musicVolume"], 100);
  EXPECT_EQ(s["haptics"], "strong");
}

}  // namespace
}  // namespace calmora::testing
