// The fidget cube played through the headless game: every control moves, sounds and raises the
// relax meter; the tricky rules of the buttons, the switch, the joystick and the dial; the
// design picker's unlock rules for the cube.
#include "engine/audio/components/audio_source.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/renderer.h"
#include "engine/scene/world.h"
#include "engine/scene/transform.h"
#include "game/ads/ad_kind.h"
#include "game/ads/views/banner_ad_view.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/app/offers/model_offer_control.h"
#include "game/app/play/design_picker.h"
#include "game/audio/audio_controller.h"
#include "game/input/touchable.h"
#include "game/toys/fidget/fidget_cube/cube_view.h"
#include "game/toys/fidget/fidget_cube/fidget_cube.h"
#include "game/toys/common/toy_space.h"
#include "tests/game/toys/toy_fixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace calmora {
namespace {

using ::testing::ElementsAre;

class FidgetCubeTest : public testing::ToyFixture {
 protected:
  // Boots the game and opens the cube from the menu.
  void openCube() {
    start();
    reopen();
  }
  void reopen() {
    if (toy()) {
      back();
      script("close-popups");  // the menu's offers on some returns
    }
    ASSERT_NE(open("FIDCUBE"), nullptr);
    // The tall banner the ads open with is folded away, as a player does.
    auto banner = [this] {
      for (auto* b : app->world().findObjectsOfType<BannerAdView>(true))
        if (b->shown()) return b;
      return static_cast<BannerAdView*>(nullptr);
    };
    app->runUntil([&] { return banner() != nullptr; }, 120);
    if (auto* b = banner(); b && b->expanded()) b->OnClickToggle();
    app->step(2);
    cube = app->world().findObjectOfType<FidgetCube>();
    turner = app->world().findObjectOfType<CubeTurner>();
    ASSERT_NE(cube, nullptr);
    ASSERT_NE(turner, nullptr);
  }
  static float relax() { return eng::service<CanvasProcessRelax>()->value(); }
  long long figure(const char* name) { return figures().value(name, -1LL); }
  // Shows a hidden face by the player's own gesture: quarter turns dragged across the body.
  void turn(const char* to, int times = 1) {
    for (int i = 0; i < times; ++i) script(std::string("drag-object FidgetCubeCorner ") + to + " 0.3\nwait 0.6");
  }

  // Finger 0 held across checks: down where the named object shows, moved to viewport points.
  void pressOn(const std::string& name) {
    eng::GameObject* o = find(name);
    ASSERT_NE(o, nullptr) << name;
    // Where it shows, as tap-object aims: the middle of what it draws.
    eng::Vec3 at = o->transform().position();
    if (auto* r = o->getComponent<eng::Renderer>()) at = r->worldBounds().center;
    eng::Vec3 px = eng::Camera::main()->worldToScreenPoint(at);
    app->engine().scriptedInput().touchDown(0, {px.x, px.y});
    app->step(2);
  }
  void moveTo(float x, float y, int frames = 3) {
    app->engine().scriptedInput().touchMove(0, {x * app->engine().width(), y * app->engine().height()});
    app->step(frames);
  }
  void lift() {
    app->engine().scriptedInput().touchUp(0);
    app->step(2);
  }

  FidgetCube* cube = nullptr;
  CubeTurner* turner = nullptr;
};

TEST_F(FidgetCubeTest, EveryControlAnswersWithAPulseAndASoundAndRaisesTheMeter) {
  openCube();
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    const char* control;  // its figure
    const char* turns;    // drags that bring its face round, each "X Y"
    const char* play;
    const char* loop;     // the looping source that sounds while it is held, or a one-shot
  } cases[] = {
      {"buttons", "", "tap-object FidgetButton3", nullptr},
      {"ball", "", "drag-object FidgetBall 0.75 0.45 0.4", nullptr},
      {"gears", "", "drag-object FidgetGear2 0.66 0.62 0.4", nullptr},
      {"joystick", "", "drag-object FidgetJoystick 0.55 0.72 0.4", "FidgetJoystick"},
      {"dial", "0.85 0.5", "drag-object FidgetDial 0.45 0.6 0.4", "FidgetDial"},
      {"switch", "0.85 0.5|0.85 0.5", "tap-object FidgetSwitchLow", nullptr},
      {"pad", "0.5 0.85", "drag-object FidgetPad 0.4 0.45 0.4", "FidgetPad"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    reopen();
    ASSERT_FALSE(HasFatalFailure());
    std::string turns = c.turns;
    for (size_t at = 0; !turns.empty() && at != std::string::npos;) {
      size_t bar = turns.find('|', at);
      turn(turns.substr(at, bar == std::string::npos ? bar : bar - at).c_str());
      at = bar == std::string::npos ? bar : bar + 1;
    }
    // A turn's drag may brush a control, so everything is read just before playing.
    const float before = relax();
    const int pulses = state("vibrations").get<int>(), sounds = state("sounds").get<int>();
    float loudest = 0;
    eng::AudioSource* loop = c.loop ? find(c.loop)->getComponent<eng::AudioSource>() : nullptr;
    if (loop) {
      // A held finger moving over it, in steps, so the loop's volume can be watched.
      ASSERT_TRUE(loop->isPlaying());
      std::istringstream words(c.play);
      std::string command, name;
      float x = 0, y = 0;
      words >> command >> name >> x >> y;
      pressOn(name);
      eng::Vec3 from = eng::Camera::main()->worldToViewportPoint(find(name)->transform().position());
      for (int k = 1; k <= 8; ++k) {
        float f = static_cast<float>(k) / 8;
        // Read on the frame the finger moves: a still finger leaves the loop silent.
        moveTo(from.x + (x - from.x) * f, from.y + (y - from.y) * f, 1);
        loudest = std::max(loudest, loop->volume);
        app->step();
      }
      lift();
      EXPECT_GT(loudest, 0);
      EXPECT_EQ(loop->volume, 0);  // silent again once let go
    } else {
      script(c.play);
    }
    EXPECT_GT(relax(), before);
    EXPECT_GE(figure(c.control), 1);
    EXPECT_GT(state("vibrations").get<int>(), pulses);
    if (!loop) {
      EXPECT_GT(state("sounds").get<int>(), sounds);
    }
  }
}

TEST_F(FidgetCubeTest, APressedButtonGoesDownAndComesBackByItselfIgnoringPressesMeanwhile) {
  openCube();
  ASSERT_FALSE(HasFatalFailure());
  eng::Transform& b = *cube->buttons[0];
  const float rest = b.localPosition().y;
  int clicks = eng::service<AudioController>()->effectsPlayed;
  script("tap-object FidgetButton1\ntap-object FidgetButton1\ntap-object FidgetButton1");
  // One cycle is 4 frames down and 4 up at the 60 frames a second of the headless run.
  EXPECT_EQ(figure("buttons"), 1);
  EXPECT_EQ(eng::service<AudioController>()->effectsPlayed - clicks, 1);
  script("frames 6");
  EXPECT_NEAR(b.localPosition().y, rest, 1e-4f);
  EXPECT_FALSE(cube->isBottoneAnimating[0]);
  // Travel: down by the depth halfway through, then back up.
  script("tap-object FidgetButton1");
  EXPECT_LT(b.localPosition().y, rest - 0.05f);
  script("frames 8");
  EXPECT_NEAR(b.localPosition().y, rest, 1e-4f);
  EXPECT_EQ(figure("buttons"), 2);
}

TEST_F(FidgetCubeTest, TheSwitchTurnsOffToMinusFortyAndBackWithTheZonesTakingTurns) {
  openCube();
  ASSERT_FALSE(HasFatalFailure());
  turn("0.85 0.5", 2);
  ASSERT_EQ(turner->turns, 2);
  ASSERT_TRUE(cube->interruttoreAcceso);
  script("tap-object FidgetSwitchLow\nwait 0.5");
  EXPECT_FALSE(cube->interruttoreAcceso);
  EXPECT_NEAR(cube->battat->localEulerAngles().z, 320, 0.5f);  // -40
  EXPECT_FALSE(cube->boxColliderInterruttoreGiu->enabled());
  EXPECT_TRUE(cube->boxColliderInterruttoreSu->enabled());
  script("tap-object FidgetSwitchHigh\nwait 0.5");
  EXPECT_TRUE(cube->interruttoreAcceso);
  EXPECT_NEAR(std::fmod(cube->battat->localEulerAngles().z + 180, 360.0f) - 180, 0, 0.5f);
  EXPECT_EQ(figure("switch"), 2);
}

TEST_F(FidgetCubeTest, ATapOnTheSwitchsIdleHalfFlipsNothingWhatLiesBehindIt) {
  openCube();
  ASSERT_FALSE(HasFatalFailure());
  turn("0.85 0.5", 2);
  ASSERT_TRUE(cube->interruttoreAcceso);  // on: the low half takes the tap, the high half is idle
  eng::GameObject* idle = find("FidgetSwitchHigh");
  ASSERT_NE(idle, nullptr);
  // Points all over the idle half's zone, as a finger finds them on screen.
  int taps = 0;
  for (float x : {-0.45f, -0.15f, 0.15f, 0.45f})
    for (float y : {-0.5f, 0.0f, 0.5f})
      for (float z : {-0.45f, 0.0f, 0.45f}) {
        eng::Vec3 at = idle->transform().transformPoint({x, y, z});
        eng::Vec3 px = eng::Camera::main()->worldToScreenPoint(at);
        app->input().tap({px.x, px.y}, 0, 1);
        app->step(8);
        ++taps;
        ASSERT_TRUE(cube->interruttoreAcceso) << "flipped by a tap at (" << x << ", " << y << ", " << z << ")";
      }
  EXPECT_EQ(figure("switch"), 0);
  script("tap-object FidgetSwitchLow\nwait 0.5");  // the half the lever leans into still flips it
  EXPECT_FALSE(cube->interruttoreAcceso);
  EXPECT_EQ(taps, 36);
}

TEST_F(FidgetCubeTest, AFingerSlidingOffTheHeldJoystickMutesItAndLeavesTheTiltUntilRelease) {
  openCube();
  ASSERT_FALSE(HasFatalFailure());
  eng::Transform& stick = *cube->joystick;
  const eng::Quat rest = stick.rotation();
  pressOn("FidgetJoystick");
  moveTo(0.52f, 0.70f);
  ASSERT_TRUE(cube->joystickToccato);
  EXPECT_GT(eng::angle(rest, stick.rotation()), 3);
  const eng::Quat tilted = stick.rotation();
  // Onto the cube's bare corner.
  eng::Vec3 off = eng::Camera::main()->worldToViewportPoint(find("FidgetCubeCorner")->transform().position());
  moveTo(off.x, off.y);
  script("wait 0.6");  // the meter's last rise has run its half second
  const float meter = relax();
  script("wait 0.3");
  EXPECT_EQ(cube->audioSourceJoystick->volume, 0);
  EXPECT_LT(eng::angle(tilted, stick.rotation()), 0.01f);
  EXPECT_LE(relax(), meter);
  lift();
  EXPECT_FALSE(cube->joystickToccato);
  EXPECT_LT(eng::angle(rest, stick.rotation()), 0.5f);
}

TEST_F(FidgetCubeTest, AFingerRestingOnTheJoystickBuzzesNothingAndMovingBuzzesAtMostEveryTenthOfASecond) {
  openCube();
  ASSERT_FALSE(HasFatalFailure());
  eng::GameObject* stick = find("FidgetJoystick");
  ASSERT_NE(stick, nullptr);
  eng::Vec3 at = stick->transform().position();
  if (auto* r = stick->getComponent<eng::Renderer>()) at = r->worldBounds().center;
  const eng::Vec3 px = eng::Camera::main()->worldToScreenPoint(at);
  auto& input = app->engine().scriptedInput();
  input.touchDown(0, {px.x, px.y});
  app->step(2);
  input.touchMove(0, {px.x + 4, px.y});
  app->step(36);  // the meter's last rise has run
  ASSERT_TRUE(cube->joystickToccato);
  const int still = state("vibrations").get<int>();
  const float meter = relax();
  app->step(60);  // a second of a finger resting on the stick
  EXPECT_EQ(state("vibrations").get<int>(), still);
  EXPECT_LE(relax(), meter);
  // Wiggling every frame for half a second pulses, but at most once a tenth of a second.
  for (int i = 0; i < 30; ++i) {
    input.touchMove(0, {px.x + (i % 2 ? 4.0f : -4.0f), px.y});
    app->step(1);
  }
  const int moved = state("vibrations").get<int>() - still;
  EXPECT_GE(moved, 2);
  EXPECT_LE(moved, 6);
  lift();
}

TEST_F(FidgetCubeTest, TheDialPointsAtTheFinger) {
  openCube();
  ASSERT_FALSE(HasFatalFailure());
  turn("0.85 0.5");
  pressOn("FidgetDial");
  ASSERT_TRUE(cube->girelloToccato);
  eng::Transform& centre = *cube->centroGirello;
  // Towards the dial's rim, a quarter of the way round from where it points now.
  eng::Vec3 px = eng::Camera::main()->worldToScreenPoint(centre.position() + centre.right() * 0.8f);
  moveTo(px.x / app->engine().width(), px.y / app->engine().height());
  // The dial's pointer (its up) lies along the finger's point on the dial seen from the centre.
  auto onDial = screenToPlane(*eng::Camera::main(), {px.x, px.y}, centre.position(), centre.forward());
  ASSERT_TRUE(onDial);
  eng::Vec3 toFinger = *onDial - centre.position();
  EXPECT_GT(eng::dot(cube->girello->up(), toFinger.normalized()), 0.99f);
  EXPECT_NEAR(std::fabs(cube->angoloGirello), 90, 10);
  lift();
  EXPECT_FALSE(cube->girelloToccato);
}

TEST_F(FidgetCubeTest, DesignZeroIsFreeAndALockedDesignAsksForItsVideo) {
  openCube();
  ASSERT_FALSE(HasFatalFailure());
  DesignPicker* picker = component<DesignPicker>();
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(cube->materialeFid->mainTexture, cube->texture2Ds[0]);
  ASSERT_GE(cube->texture2Ds.size(), 4u);
  script("click Design0");
  EXPECT_FALSE(videoOnScreen());
  script("click Design2");
  ASSERT_TRUE(videoOnScreen());
  EXPECT_EQ(net().player().onScreen()->kind, AdKind::Rewarded);
  EXPECT_EQ(cube->materialeFid->mainTexture, cube->texture2Ds[0]);  // not before the reward
  script("ad-watch");
  EXPECT_EQ(cube->materialeFid->mainTexture, cube->texture2Ds[2]);
  EXPECT_FALSE(picker->isLocked(2));
  EXPECT_EQ(figure("design"), 2);
  std::vector<std::string> rewarded;
  const auto ads = state("ads");
  for (auto& s : ads["shown"])
    if (s["kind"] == "rewarded") rewarded.push_back(s["placement"]);
  EXPECT_THAT(rewarded, ElementsAre("FIDCUBE_3"));
  EXPECT_EQ(events("model_FIDCUBE").size(), 1u);
  // An earned design is chosen again without a video; the cube opens on design 0 each visit.
  script("click Design0\nclick Design2");
  EXPECT_FALSE(videoOnScreen());
  EXPECT_EQ(cube->materialeFid->mainTexture, cube->texture2Ds[2]);
  reopen();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(cube->materialeFid->mainTexture, cube->texture2Ds[0]);
}

TEST_F(FidgetCubeTest, TheModelOfferCountsPlayTimeUnlessPausedAndItsVideoDressesTheCube) {
  openCube();
  ASSERT_FALSE(HasFatalFailure());
  auto* offer = eng::service<ModelOfferControl>();  // made by the cube's first check
  ASSERT_NE(offer, nullptr);
  offer->modelOfferData.Quota_Model = 2;
  // Paused, the check does not run and the controls take no finger.
  hub()->isGamePause = true;
  const float counted = offer->countFQuota;
  const float relaxed = relax();
  const long long buttons = figure("buttons");
  script("wait 3\ntap-object FidgetButton2");
  EXPECT_EQ(offer->countFQuota, counted);
  EXPECT_EQ(relax(), relaxed);
  EXPECT_EQ(figure("buttons"), buttons);
  EXPECT_FALSE(offer->isQuota);
  hub()->isGamePause = false;
  // Playing, two whole seconds bring the offer of a locked design; its video unlocks and shows it.
  script("wait 2.6");
  ASSERT_TRUE(offer->isQuota);
  const int offered = offer->idItemSelect;
  ASSERT_GE(offered, 1);
  ASSERT_TRUE(component<DesignPicker>()->isLocked(offered));
  ASSERT_TRUE(press("BtnWatchOffer"));
  ASSERT_TRUE(watchVideo());
  EXPECT_FALSE(component<DesignPicker>()->isLocked(offered));
  EXPECT_EQ(cube->materialeFid->mainTexture, cube->texture2Ds[static_cast<size_t>(offered)]);
  EXPECT_FALSE(hub()->isGamePause);
}

TEST_F(FidgetCubeTest, LeavingDuringAButtonsTravelEndsItQuietly) {
  openCube();
  ASSERT_FALSE(HasFatalFailure());
  script("tap-object FidgetButton4");
  ASSERT_TRUE(cube->isBottoneAnimating[3]);
  back();
  app->step(10);
  EXPECT_EQ(app->world().findObjectOfType<FidgetCube>(), nullptr);
  EXPECT_TRUE(figures().is_null());
  EXPECT_EQ(state("lastToy")["buttons"], 1);
}

}  // namespace
}  // namespace calmora
