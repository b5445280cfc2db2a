// The salt shaker played through the headless game: a shake pours a grain on every shaking
// frame with a rattle and one meter step per 0.3 s of shaking, grains vanish 2 s after they
// appear, nothing pours while the hub is paused, and a press on the shaker pours by hand.
#include "game/app/play/canvas_process_relax.h"
#include "game/toys/fidget/salt_shaker/salt_shaker.h"
#include "toy_fixture.h"

namespace calmora {
namespace {

class SaltShakerTest : public testing::ToyFixture {
 protected:
  void openShaker() {
    start();
    ASSERT_NE(open("GIAVI"), nullptr);
    foldBanner();
    app->step(5);
    shaker = toy()->getComponentInChildren<SaltShaker>();
    ASSERT_NE(shaker, nullptr);
  }
  eng::ScriptedInput& input() { return app->engine().scriptedInput(); }
  long long grains() { return figures()["grains"]; }
  SaltShaker* shaker = nullptr;
};

TEST_F(SaltShakerTest, AShakePoursGrainsThatVanishTwoSecondsLater) {
  openShaker();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(find("ShakeHint"));
  const float meter = eng::service<CanvasProcessRelax>()->value();
  // Long enough for 0.3 s of frames detected as shaking.
  input().shake(1.0);
  app->step(60);
  const long long poured = grains();
  EXPECT_GT(poured, 5);
  EXPECT_EQ(poured, figures()["shakes"]);  // one grain per shaking frame
  EXPECT_EQ(shaker->grainsShown(), poured);
  EXPECT_FALSE(find("ShakeHint"));
  app->step(20);
  EXPECT_GT(eng::service<CanvasProcessRelax>()->value(), meter);
  // Still: nothing more pours, and two seconds after the last grain none is left.
  app->step(60);
  EXPECT_EQ(grains(), poured);
  EXPECT_GT(shaker->grainsShown(), 0);
  app->step(70);
  EXPECT_EQ(shaker->grainsShown(), 0);
}

TEST_F(SaltShakerTest, NothingPoursWhilePausedAndAPressPoursByHand) {
  openShaker();
  ASSERT_FALSE(HasFatalFailure());
  hub()->isGamePause = true;
  input().shake(0.5);
  app->step(40);
  EXPECT_EQ(grains(), 0);
  hub()->isGamePause = false;
  app->step(40);  // the shake is over
  ASSERT_EQ(grains(), 0);
  tapObject(*find("Shaker"));
  app->step(30);
  EXPECT_GT(grains(), 5);
}

}  // namespace
}  // namespace calmora
