// The spinner played through the headless game with a finger dragged round its centre: the fling
// keeps the speed of the last step (the short way round) and slows evenly, a held touch brakes a
// fast spinner, two fingers do nothing, the cap buzzes, the whirr and the meter follow the speed,
// and the design picker's unlock rules.
#include "engine/audio/components/audio_source.h"
#include "engine/render/components/camera.h"
#include "engine/render/material.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/ads/ad_kind.h"
#include "game/ads/views/banner_ad_view.h"
#include "game/app/offers/model_offer_control.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/app/play/design_picker.h"
#include "game/audio/vibration_controller.h"
#include "game/toys/fidget/spinner/spinner.h"
#include "tests/game/toys/toy_fixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace calmora {
namespace {

using ::testing::ElementsAre;

class SpinnerTest : public testing::ToyFixture {
 protected:
  void openSpinner() {
    start();
    reopen();
  }
  void reopen() {
    if (toy()) {
      back();
      script("close-popups");
    }
    ASSERT_NE(open("SPIN"), nullptr);
    // The tall banner the ads open with is folded away, as a player does.
    auto banner = [this] {
      for (auto* b : app->world().findObjectsOfType<BannerAdView>(true))
        if (b->shown()) return b;
      return static_cast<BannerAdView*>(nullptr);
    };
    app->runUntil([&] { return banner() != nullptr; }, 120);
    if (auto* b = banner(); b && b->expanded()) b->OnClickToggle();
    app->step(30);
    spinner = app->world().findObjectOfType<Spinner>();
    ASSERT_NE(spinner, nullptr);
  }

  // Where the camera shows the point `radius` from the centre at `deg` clockwise from up.
  eng::Vec2 around(float deg, float radius = 0.8f) {
    const float a = deg * 3.14159265f / 180;
    eng::Vec3 p = spinner->transform().position() + eng::Vec3{std::sin(a) * radius, std::cos(a) * radius, 0};
    eng::Vec3 s = eng::Camera::main()->worldToScreenPoint(p);
    return {s.x, s.y};
  }
  // The rotor's turn, clockwise from up as the screen shows it.
  float rotorAngle() {
    return Spinner::Angle360(eng::Vec3::up(), spinner->spinner->up(), eng::Vec3::right());
  }
  static float wrap(float d) { return d > 180 ? d - 360 : (d < -180 ? d + 360 : d); }

  // Finger 0 down at the first angle, one frame per further angle, lifted where it last was.
  void drag(std::initializer_list<float> angles, float radius = 0.8f) {
    auto it = angles.begin();
    input().touchDown(0, around(*it, radius));
    app->step();
    for (++it; it != angles.end(); ++it) {
      input().touchMove(0, around(*it, radius));
      app->step();
    }
    input().touchUp(0);
    app->step();
  }
  eng::ScriptedInput& input() { return app->engine().scriptedInput(); }
  long long figure(const char* name) { return figures().value(name, -1LL); }

  Spinner* spinner = nullptr;
};

TEST_F(SpinnerTest, TheRotorFollowsTheFingerAndTheFlingKeepsTheLastStepTheShortWayRound) {
  openSpinner();
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    std::vector<float> path;  // finger angles, one a frame
    float speed;              // the fling: last step x 1.2, clamped to 30 degrees a frame
  } cases[] = {
      {{0, 4, 8, 12}, 4 * 1.2f},
      {{40, 30, 20, 10}, -10 * 1.2f},
      {{0, 20, 45, 85}, 30},           // a brisk flick reaches the top speed only
      {{330, 345, 355, 5}, 10 * 1.2f},  // across straight up, still clockwise
      {{30, 15, 5, 355}, -10 * 1.2f},
  };
  for (const Case& c : cases) {
    spinner->angoloInerzia = 0;
    app->step();
    const float before = rotorAngle();
    input().touchDown(0, around(c.path.front()));
    app->step();
    for (size_t i = 1; i < c.path.size(); ++i) {
      input().touchMove(0, around(c.path[i]));
      app->step();
    }
    // Held by the finger, the spinner has turned as far as the finger went.
    float moved = 0;
    for (size_t i = 1; i < c.path.size(); ++i) moved += wrap(c.path[i] - c.path[i - 1]);
    EXPECT_NEAR(wrap(rotorAngle() - before), moved, 0.5f) << c.path.back();
    input().touchUp(0);
    app->step();
    EXPECT_NEAR(spinner->angoloInerzia, c.speed, 0.3f) << c.path.back();
  }
}

TEST_F(SpinnerTest, AFlungSpinnerTurnsByItsSpeedEachFrameAndSlowsEvenlyToAStop) {
  openSpinner();
  ASSERT_FALSE(HasFatalFailure());
  const long long flings = figure("flings");
  drag({0, 20, 45, 85});
  EXPECT_EQ(figure("flings"), flings + 1);
  std::vector<float> speeds, turned;
  for (int i = 0; i < 120; ++i) {
    const float a = rotorAngle(), v = spinner->angoloInerzia;
    app->step();
    speeds.push_back(v);
    turned.push_back(wrap(rotorAngle() - a));
  }
  const float loss = spinner->coefficenteFrenata * eng::Time::deltaTime();
  for (size_t i = 1; i < speeds.size(); ++i) {
    EXPECT_NEAR(speeds[i - 1] - speeds[i], loss, 1e-3f) << i;
    EXPECT_NEAR(turned[i], speeds[i], 0.05f) << i;
  }
  // Down to the last tenth of a degree, then it stands.
  ASSERT_TRUE(app->runUntil([this] { return spinner->angoloInerzia == 0; }, 60 * 15));
  EXPECT_GE(figure("turns"), 10);
  const float still = rotorAngle();
  app->step(10);
  EXPECT_EQ(rotorAngle(), still);
}

TEST_F(SpinnerTest, ATouchStopsASlowSpinnerAtOnceAndBrakesAFastOneOnlyWhenHeld) {
  openSpinner();
  ASSERT_FALSE(HasFatalFailure());
  // Slow (6 degrees a frame): grabbed at once.
  drag({0, 5, 10});
  ASSERT_NEAR(spinner->angoloInerzia, 6, 0.3f);
  input().touchDown(0, around(200));
  app->step();
  EXPECT_EQ(spinner->angoloInerzia, 0);
  EXPECT_TRUE(spinner->premuto);
  input().touchUp(0);
  app->step();

  // Fast: it keeps spinning under the finger until the hold passes the threshold.
  drag({0, 10, 20});
  ASSERT_GT(spinner->angoloInerzia, 10);
  const long long brakes = figure("brakes");
  input().touchDown(0, around(200));
  app->step(static_cast<int>(spinner->sogliaToccato * 60) - 3);
  EXPECT_GT(spinner->angoloInerzia, 10);
  app->step(6);
  EXPECT_EQ(spinner->angoloInerzia, 0);
  EXPECT_EQ(figure("brakes"), brakes + 1);
  // Grabbed, the finger drags it on from where it is: no jump.
  const float grabbed = rotorAngle();
  input().touchMove(0, around(210));
  app->step();
  EXPECT_NEAR(wrap(rotorAngle() - grabbed), 10, 0.5f);
  input().touchUp(0);
  app->step();

  // A short touch on a fast spinner leaves nothing armed: a later touch beside it does not brake.
  drag({0, 10, 20});
  input().touchDown(0, around(100));
  app->step(3);
  input().touchUp(0);
  app->step();
  input().touchDown(0, around(180, 3.0f));  // off the spinner
  app->step(60);
  EXPECT_GT(spinner->angoloInerzia, 5);
  input().touchUp(0);
  app->step();
}

TEST_F(SpinnerTest, TwoFingersNeitherTurnNorBrakeIt) {
  openSpinner();
  ASSERT_FALSE(HasFatalFailure());
  const float before = rotorAngle();
  input().touchDown(0, around(0));
  input().touchDown(1, around(180));
  app->step();
  for (float a : {10.0f, 20.0f, 30.0f}) {
    input().touchMove(0, around(a));
    app->step();
  }
  EXPECT_EQ(rotorAngle(), before);
  input().touchUp(0);
  input().touchUp(1);
  app->step(2);
  EXPECT_EQ(spinner->angoloInerzia, 0);

  drag({0, 10, 20});
  const float fast = spinner->angoloInerzia;
  ASSERT_GT(fast, 10);
  input().touchDown(0, around(90));
  input().touchDown(1, around(270));
  app->step(60);
  EXPECT_GT(spinner->angoloInerzia, 5);
  EXPECT_FALSE(spinner->premuto);
  input().touchUp(0);
  input().touchUp(1);
  app->step();
}

TEST_F(SpinnerTest, TheCapBuzzesUnderAFingerWhileTheSpinnerIsFast) {
  openSpinner();
  ASSERT_FALSE(HasFatalFailure());
  auto* vib = eng::service<VibrationController>();
  ASSERT_NE(vib, nullptr);
  // A fast spinner: the finger on the cap buzzes at intervals until the hold grabs it.
  drag({0, 20, 45, 85});
  const int pulses = vib->pulses();
  input().touchDown(0, around(0, 0));
  app->step(static_cast<int>(spinner->sogliaToccato * 60) - 2);
  const int buzzed = vib->pulses() - pulses;
  EXPECT_GE(buzzed, 2);
  app->step(60);
  EXPECT_EQ(spinner->angoloInerzia, 0);
  EXPECT_EQ(vib->pulses() - pulses, buzzed);  // grabbed and still: quiet
  input().touchUp(0);
  app->step();
  // A finger on the body, not the cap, does not buzz.
  drag({0, 20, 45, 85});
  const int onBody = vib->pulses();
  input().touchDown(0, around(120));
  app->step(15);
  EXPECT_EQ(vib->pulses(), onBody);
  input().touchUp(0);
  app->step();
}

TEST_F(SpinnerTest, TheWhirrFollowsTheSpeedAndRaisesTheMeterEveryHalfSecond) {
  openSpinner();
  ASSERT_FALSE(HasFatalFailure());
  auto* meter = eng::service<CanvasProcessRelax>();
  ASSERT_NE(meter, nullptr);
  eng::AudioSource* whirr = spinner->myAudio.get();
  ASSERT_NE(whirr, nullptr);
  // Still, nothing sounds and the meter stays down.
  app->step(90);
  EXPECT_EQ(whirr->volume, 0);
  EXPECT_EQ(meter->value(), 0);

  drag({0, 20, 45, 85});
  EXPECT_TRUE(whirr->isPlaying());
  EXPECT_NEAR(whirr->volume, 1, 0.01f);
  app->step(60);
  EXPECT_NEAR(whirr->volume, spinner->angoloInerzia / spinner->clampInerzia, 1e-4f);
  EXPECT_LT(whirr->volume, 1);
  const float afterOne = meter->value();
  EXPECT_GT(afterOne, 0);
  app->step(60);
  EXPECT_GT(meter->value(), afterOne);

  // Paused, it freezes: no turn, no slowing.
  hub()->isGamePause = true;
  const float angle = rotorAngle(), speed = spinner->angoloInerzia;
  app->step(30);
  EXPECT_EQ(rotorAngle(), angle);
  EXPECT_EQ(spinner->angoloInerzia, speed);
  hub()->isGamePause = false;
}

TEST_F(SpinnerTest, AFastSpinBlursAndTheBlurThinsAwayAsItSlows) {
  openSpinner();
  ASSERT_FALSE(HasFatalFailure());
  eng::GameObject* blur = spinner->blur.get();
  ASSERT_NE(blur, nullptr);
  EXPECT_FALSE(blur->activeInHierarchy());  // still: nothing over the body
  drag({0, 20, 45, 85});
  app->step(2);
  ASSERT_GT(std::abs(spinner->angoloInerzia), 25);
  EXPECT_TRUE(blur->activeInHierarchy());
  const float fast = spinner->blurMaterial->color.a;
  EXPECT_GT(fast, 0.8f * Spinner::kBlurMaxAlpha);
  app->runFor(4);
  EXPECT_LT(spinner->blurMaterial->color.a, fast);  // thinner as it slows
  ASSERT_TRUE(app->runUntil([this] { return std::abs(spinner->angoloInerzia) < Spinner::kBlurFrom; }, 60 * 12));
  app->step();
  EXPECT_FALSE(blur->activeInHierarchy());
}

TEST_F(SpinnerTest, UnderAPopupTheWhirrFallsSilentAndComesBackWithTheSpin) {
  openSpinner();
  ASSERT_FALSE(HasFatalFailure());
  eng::AudioSource* whirr = spinner->myAudio.get();
  ASSERT_NE(whirr, nullptr);
  drag({0, 20, 45, 85});
  app->step(10);
  ASSERT_GT(whirr->volume, 0.5f);
  hub()->ShowPopupContinue();  // the continue popup pauses the toy
  app->step(2);
  ASSERT_TRUE(hub()->isGamePause);
  const float speed = spinner->angoloInerzia;
  app->step(30);
  EXPECT_EQ(whirr->volume, 0);
  EXPECT_EQ(spinner->angoloInerzia, speed);
  hub()->showPopup(hub()->PopUpContinueToyVideo.get(), false);
  hub()->isGamePause = false;
  app->step(2);
  EXPECT_GT(whirr->volume, 0.5f);  // the spin it kept sounds again
}

TEST_F(SpinnerTest, DesignZeroIsFreeALockedOneAsksForItsVideoAndChoosingStopsTheSpinner) {
  openSpinner();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_GE(spinner->models.size(), 4u);
  EXPECT_NE(find("Model0"), nullptr);
  script("click Design0");
  EXPECT_FALSE(videoOnScreen());
  drag({0, 20, 45, 85});
  script("click Design2");
  ASSERT_TRUE(videoOnScreen());
  EXPECT_EQ(net().player().onScreen()->kind, AdKind::Rewarded);
  EXPECT_NE(find("Model0"), nullptr);  // not before the reward
  script("ad-watch");
  EXPECT_EQ(find("Model0"), nullptr);
  EXPECT_NE(find("Model2"), nullptr);
  EXPECT_EQ(spinner->angoloInerzia, 0);
  EXPECT_FALSE(spinner->picker->isLocked(2));
  EXPECT_EQ(figure("design"), 2);
  std::vector<std::string> rewarded;
  const auto ads = state("ads");
  for (auto& s : ads["shown"])
    if (s["kind"] == "rewarded") rewarded.push_back(s["placement"]);
  EXPECT_THAT(rewarded, ElementsAre("SPIN_3"));
  EXPECT_EQ(events("model_SPIN").size(), 1u);
  // Earned, it is chosen again without a video; each visit opens on design 0.
  script("click Design1");
  ASSERT_TRUE(videoOnScreen());
  script("ad-close");
  EXPECT_NE(find("Model2"), nullptr);
  script("click Design0\nclick Design2");
  EXPECT_FALSE(videoOnScreen());
  EXPECT_NE(find("Model2"), nullptr);
  reopen();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_NE(find("Model0"), nullptr);
}

TEST_F(SpinnerTest, TheModelOfferComesAfterPlayTimeAndStopsTheSpinnerWhenItOpens) {
  openSpinner();
  ASSERT_FALSE(HasFatalFailure());
  auto* offer = eng::service<ModelOfferControl>();
  ASSERT_NE(offer, nullptr);
  offer->modelOfferData.Quota_Model = 3;
  offer->countFQuota = 0;
  drag({0, 20, 45, 85});
  ASSERT_GT(spinner->angoloInerzia, 20);
  ASSERT_TRUE(app->runUntil([offer] { return offer->isQuota; }, 60 * 4));
  EXPECT_EQ(spinner->angoloInerzia, 0);
  app->step(30);  // the popup comes in
  const int offered = offer->idItemSelect;
  ASSERT_GE(offered, 1);
  ASSERT_TRUE(press("BtnWatchOffer"));
  ASSERT_TRUE(watchVideo());
  EXPECT_FALSE(spinner->picker->isLocked(offered));
  EXPECT_NE(find("Model" + std::to_string(offered)), nullptr);
  EXPECT_FALSE(hub()->isGamePause);
}

}  // namespace
}  // namespace calmora
