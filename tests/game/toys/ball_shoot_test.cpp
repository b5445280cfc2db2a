// Hoop shooting played through the headless game: swipes on the screen (1080 x 1920, so screen
// pixels are the swipe reader's reference pixels) and the layout button.
#include "engine/physics3d/rigidbody.h"
#include "game/toys/throwing/ball_shoot/ball_shoot_controller.h"
#include "toy_fixture.h"

namespace calmora {
namespace {

class BallShootTest : public testing::ToyFixture {
 protected:
  void play() {
    start();
    ASSERT_TRUE(open("BALLSHOOT"));
    app->runFor(0.6);  // the first half second takes no shot
    toyC = eng::World::current()->findObjectsOfType<BallShootController>().front();
  }
  void flick(float length, float dx = 0) { slide({540, 900}, {540 + dx, 900 + length}, 8); }
  long long shots() { return figures()["shots"].get<long long>(); }
  long long baskets() { return figures()["baskets"].get<long long>(); }
  // Balls on the court (the others wait out of sight).
  int ballsOnCourt() {
    int n = 0;
    for (auto* b : eng::World::current()->findObjectsOfType<BallShoot>())
      if (b->transform().position().y > -1) ++n;
    return n;
  }
  // The ball just shot, as it leaves the hand.
  eng::Vec3 shotVelocity() {
    eng::Rigidbody* ball = toyC->ballSp.get();
    app->step(3);  // the force acts at the next physics step
    return ball->velocity();
  }

  BallShootController* toyC = nullptr;
};

TEST_F(BallShootTest, AnUpwardSwipeShootsWithItsLengthCappedAt500AndHalfASecondBetweenShots) {
  play();
  flick(-300);
  flick(100);
  EXPECT_EQ(shots(), 0) << "a downward swipe and one of 100 shoot nothing";
  eng::Rigidbody* first = toyC->ballSp.get();
  slide({540, 700}, {540, 1200}, 8);  // 500
  EXPECT_EQ(shots(), 1);
  app->step(3);
  const eng::Vec3 at500 = first->velocity();
  app->runFor(0.3);
  EXPECT_NE(toyC->ballSp.get(), first) << "a new ball waits a quarter second later";
  flick(300);
  EXPECT_EQ(shots(), 1) << "still inside the half second";
  app->runFor(0.5);
  eng::Rigidbody* second = toyC->ballSp.get();
  slide({540, 500}, {540, 1300}, 8);  // 800 counts as 500
  EXPECT_EQ(shots(), 2);
  app->step(3);
  // Within 1 %: the balls rest on the court a little differently before the shot.
  EXPECT_NEAR(second->velocity().z, at500.z, 0.01f * at500.z);
  EXPECT_GT(at500.y, 5);
}

TEST_F(BallShootTest, AStraightSwipeOfAFifthOfTheScreenDropsThroughTheHoop) {
  play();
  flick(370);
  app->runFor(2);
  EXPECT_EQ(baskets(), 1);
  app->runFor(0.6);
  flick(300);  // short: it passes under the rim, through no basket
  app->runFor(2);
  EXPECT_EQ(baskets(), 1);
  app->runFor(1.5);
  EXPECT_EQ(ballsOnCourt(), 1) << "the shot ball goes 3.25 s after the shot";
}

TEST_F(BallShootTest, TheButtonCyclesTheLayoutsAndClearsTheirBalls) {
  play();
  for (int expected : {1, 2, 0}) {
    flick(300);
    app->runFor(0.6);
    EXPECT_GE(ballsOnCourt(), 2);
    ASSERT_TRUE(press("NextLayout"));
    EXPECT_EQ(figures()["layout"], expected);
    EXPECT_EQ(ballsOnCourt(), 1) << "only the new layout's waiting ball";
  }
  const char* hoops[] = {"Hoop", "HoopLeft", "HoopRight"};
  int shown = 0;
  for (const char* h : hoops) shown += find(h) != nullptr;
  EXPECT_EQ(shown, 1) << "layout 0 again: one hoop";
}

}  // namespace
}  // namespace calmora
