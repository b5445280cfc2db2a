// The can toss played through the headless game: swipes on the screen (1080 x 1920, so screen
// pixels are the swipe reader's reference pixels). The wind is drawn at random for every ball;
// the tests set it before a flick, where a player would read it off the sign.
#include "engine/physics3d/physics.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/text_mesh.h"
#include "engine/storage/settings.h"
#include "game/toys/throwing/can_toss/can_toss_controller.h"
#include "toy_fixture.h"

#include <string>

namespace calmora {
namespace {

class CanTossTest : public testing::ToyFixture {
 protected:
  void play(int storedBest = -1) {
    start();
    if (storedBest >= 0) eng::Settings::instance().setInt(CanTossController::kBestKey, storedBest);
    ASSERT_TRUE(open("CANTOSS"));
    app->runFor(0.6);  // the first half second takes no throw
    toyC = eng::World::current()->findObjectsOfType<CanTossController>().front();
  }
  // A flick with the wind set to `wind` for this ball; then the ball's flight and the next ball.
  void toss(float dx, float wind = 0, float length = 300) {
    toyC->fanThrust = wind;
    slide({540, 700}, {540 + dx, 700 + length}, 8);
  }
  long long fig(const char* k) { return figures()[k].get<long long>(); }
  eng::Rigidbody* ballInHand() { return toyC->ballSp.get(); }

  CanTossController* toyC = nullptr;
};

TEST_F(CanTossTest, BallsInTheBinBuildTheStreakAndTheFloorEndsIt) {
  play();
  EXPECT_FLOAT_EQ(eng::Physics::gravity().y, -20) << "the toy throws under its own gravity";
  toss(0, 0, -300);
  toss(0, 0, 100);
  EXPECT_EQ(fig("throws"), 0) << "a downward flick and one of exactly 100 throw nothing";
  toss(0, 0, 101);
  EXPECT_EQ(fig("throws"), 1) << "101 throws";
  app->runFor(2.4);
  EXPECT_EQ(fig("inCan"), 1) << "straight, in still air, into the bin";
  toss(0);
  app->runFor(2.4);
  EXPECT_EQ(fig("streak"), 2);
  EXPECT_EQ(toyC->txtScore->text, "2");
  EXPECT_EQ(toyC->txtBestScore->text, "2");
  EXPECT_EQ(eng::Settings::instance().getInt(CanTossController::kBestKey), 2) << "the best is stored";
  toss(400);  // far to the right, onto the floor
  app->runFor(2.4);
  EXPECT_EQ(fig("streak"), 0);
  EXPECT_EQ(toyC->txtScore->text, "0");
  EXPECT_EQ(toyC->txtBestScore->text, "2") << "a miss keeps the best";
  EXPECT_EQ(fig("throws"), 3);
  // A press made while a ball flies and lifted once the next one waits does not throw with a
  // stale start.
  toss(0);
  app->input().touchDown(0, {540, 700});
  app->runFor(2.5);
  app->input().touchMove(0, {540, 1100});
  app->step(2);
  app->input().touchUp(0);
  app->step(2);
  EXPECT_EQ(fig("throws"), 4);
  toss(0);
  EXPECT_EQ(fig("throws"), 5);
}

TEST_F(CanTossTest, TheFanBlowsTheBallOffCourseAndAnAimIntoTheWindMakesUpForIt) {
  play(7);
  EXPECT_EQ(toyC->txtBestScore->text, "7") << "the stored best shows from the start";
  eng::Rigidbody* ball = ballInHand();
  toss(0, 5);  // blowing right
  app->runFor(1.4);
  EXPECT_GT(ball->position().x, 1.5f) << "the wind carries a straight throw right";
  app->runFor(1.0);
  EXPECT_EQ(fig("inCan"), 0);
  toss(-380, 5);
  app->runFor(2.4);
  EXPECT_EQ(fig("inCan"), 1) << "aimed left into the wind, it lands in the bin";
  EXPECT_EQ(toyC->txtBestScore->text, "7") << "a streak of 1 does not beat the stored 7";
  EXPECT_EQ(eng::Settings::instance().getInt(CanTossController::kBestKey), 7);
}

TEST_F(CanTossTest, AnOldBallBouncingOnTheFloorAgainEndsNoLaterStreak) {
  play();
  eng::Rigidbody* missed = ballInHand();
  toss(400);
  app->runFor(2.4);
  toss(0);
  app->runFor(2.4);
  ASSERT_EQ(fig("streak"), 1);
  // The missed ball, knocked up, lands on the floor again.
  missed->transform().setPosition(missed->position() + eng::Vec3{0, 3, 0});
  app->runFor(1.5);
  EXPECT_EQ(fig("streak"), 1);
}

TEST(CanTossWind, TheLabelShowsTheStrengthWithoutASignOrTrailingZeros) {
  struct Case {
    float strength;
    const char* shown;
  } cases[] = {{-3.14159f, "3.14"}, {2.5f, "2.5"}, {-3.0f, "3"}, {0.0f, "0"}, {4.999f, "5"}, {0.004f, "0"}};
  for (const Case& c : cases) {
    std::array<char, 16> out{};
    formatWind(c.strength, out);
    EXPECT_STREQ(out.data(), c.shown) << c.strength;
  }
}

}  // namespace
}  // namespace calmora
