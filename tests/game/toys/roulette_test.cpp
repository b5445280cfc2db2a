// The roulette played through the headless game: the shoot and replay buttons pressed where
// the camera shows them, the flashlight through the desktop plug-in of the fake platform.
#include "engine/render/components/light.h"
#include "game/audio/flash_light.h"
#include "game/audio/vibration_controller.h"
#include "game/toys/chance/roulette/roulette_controller.h"
#include "game/toys/common/flashlight_blink.h"
#include "toy_fixture.h"

#include <vector>

namespace calmora {
namespace {

std::vector<bool> gRouletteLight;

class RouletteTest : public testing::ToyFixture {
 protected:
  // Opens the toy; answers the camera permission it asks for, and waits for the drum.
  void play(bool grant = true) {
    start();
    gRouletteLight.clear();
    FlashLight::installDesktopPlugin(platform.bridge(), [](bool on) { gRouletteLight.push_back(on); });
    ASSERT_TRUE(open("ROULETTE"));
    auto all = app->world().findObjectsOfType<RouletteController>();
    ASSERT_EQ(all.size(), 1u);
    r = all.front();
    app->runFor(1.1);
    platform.answerPermissions(grant);
    ASSERT_TRUE(loaded());
  }
  bool loaded() { return app->runUntil([&] { return find("BtnShoot") != nullptr && !r->isShoot; }, 300); }
  void shoot() { tapObject(*find("BtnShoot")); }
  int shotsFired() { return figures()["shots"].get<int>(); }
  bool lit() const { return !gRouletteLight.empty() && gRouletteLight.back(); }
  bool fireShown() { return find("Fire") != nullptr; }

  RouletteController* r = nullptr;
};

TEST_F(RouletteTest, TheFatalChamberFiresOnTheShotItsNumberSays) {
  // Chamber 6 is under the hammer first, then 5, and so on.
  for (int indexDie : {6, 3, 1}) {
    SCOPED_TRACE(indexDie);
    play();
    r->indexDie = indexDie;
    const int fatalShot = 6 + 1 - indexDie;
    for (int shot = 1; shot < fatalShot; ++shot) {
      shoot();
      EXPECT_EQ(r->isDie, false);
      ASSERT_TRUE(loaded()) << "the gun is ready again after an empty chamber";
      EXPECT_EQ(r->ammoAmouth, 6 - shot);
      EXPECT_TRUE(r->gunAnim->isInState(shot % 2 == 1 ? "GunPos_Roulette_Right" : "GunPos_Roulette_Left"))
          << "it turned to the other side";
    }
    const int pulses = eng::service<VibrationController>()->pulses();
    shoot();
    app->runFor(0.3);  // the hammer falls
    EXPECT_TRUE(r->isDie);
    EXPECT_TRUE(fireShown());
    EXPECT_FLOAT_EQ(r->lightBG->intensity, r->lightValue);
    EXPECT_TRUE(lit());
    EXPECT_EQ(eng::service<VibrationController>()->pulses() - pulses, 1);
    EXPECT_EQ(shotsFired(), fatalShot);
    app->runFor(r->clipGunShoot->length());
    EXPECT_FALSE(fireShown());
    EXPECT_FLOAT_EQ(r->lightBG->intensity, RouletteController::kLightIdle);
    EXPECT_FALSE(lit());
    EXPECT_EQ(find("BtnShoot"), nullptr);
    EXPECT_NE(find("BtnReplay"), nullptr);
    TearDown();
    SetUp();
  }
}

TEST_F(RouletteTest, ShotsWaitForTheLastOneAndForThePopupAndOnlyTheReplayCountsTowardTheQuota) {
  play();
  r->indexDie = 1;
  EXPECT_EQ(hub()->countIntQuota, 0) << "the first game of a visit is free";
  const auto button = onScreen(*find("BtnShoot"));
  shoot();
  int frames = app->input().tap(button);  // the button has gone: a second press does nothing
  app->step(frames + 1);
  r->Shoot();  // nor does a shot asked for while this one runs
  EXPECT_EQ(shotsFired(), 1);

  ASSERT_TRUE(loaded());
  hub()->isGamePause = true;  // as the continue popup sets it
  shoot();
  EXPECT_EQ(shotsFired(), 1);
  hub()->isGamePause = false;

  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(loaded());
    shoot();
  }
  ASSERT_TRUE(app->runUntil([&] { return find("BtnReplay") != nullptr; }, 200));
  tapObject(*find("BtnReplay"));
  EXPECT_EQ(hub()->countIntQuota, 1);
  EXPECT_EQ(figures()["replays"], 1);
  EXPECT_EQ(find("BtnShoot"), nullptr) << "loading";
  EXPECT_NE(find("DrumSpin"), nullptr) << "the drum spins while it is loaded";
  ASSERT_TRUE(loaded());
  EXPECT_EQ(r->ammoAmouth, 6);
  EXPECT_FALSE(r->isDie);
  EXPECT_GE(r->indexDie, 1);
  EXPECT_LE(r->indexDie, 6);
}

TEST_F(RouletteTest, ARefusedCameraShowsTheToastAndTheGameFiresWithoutTheLight) {
  play(false);
  int toasts = 0;
  for (const auto& t : platform.toasts()) toasts += t == FlashlightBlink::kToast;
  EXPECT_EQ(toasts, 1);
  r->indexDie = 6;
  shoot();
  app->runFor(0.3);
  EXPECT_TRUE(r->isDie);
  EXPECT_TRUE(fireShown());
  for (bool on : gRouletteLight) EXPECT_FALSE(on) << "the light never comes on without the permission";
  app->runFor(r->clipGunShoot->length());
  EXPECT_NE(find("BtnReplay"), nullptr) << "and the game goes on";
}

}  // namespace
}  // namespace calmora
