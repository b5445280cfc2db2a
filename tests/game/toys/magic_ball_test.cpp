// The fortune ball played through the headless game: an answer rises only once the shaking has
// stopped (0.4 s after the last shaking frame), a shake while it shows covers it quickly and a
// new one rises, a press on the ball shakes it by hand, and nothing stirs under a popup.
#include "engine/render/components/text_mesh.h"
#include "game/toys/fidget/magic_ball/magic_ball.h"
#include "toy_fixture.h"

#include <algorithm>

namespace calmora {
namespace {

class MagicBallTest : public testing::ToyFixture {
 protected:
  void openBall() {
    start();
    ASSERT_NE(open("MAGICBALL"), nullptr);
    app->step(5);
    ball = component<MagicBall>();
    ASSERT_NE(ball, nullptr);
  }
  eng::ScriptedInput& input() { return app->engine().scriptedInput(); }
  std::string answer() { return find("Answer")->getComponent<eng::TextMesh>()->text; }
  bool isAnswer(const std::string& s) {
    return std::find(ball->risposte.begin(), ball->risposte.end(), s) != ball->risposte.end();
  }
  MagicBall* ball = nullptr;
};

TEST_F(MagicBallTest, AnAnswerRisesWhenTheShakingStopsAndAShakeCoversItAgain) {
  openBall();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(find("ShakeHint"));  // finds shown objects only
  EXPECT_EQ(ball->coverAlpha(), 1);
  input().shake(0.5);
  app->step(45);  // the shake and a little more, still inside the 0.4 s hold
  EXPECT_TRUE(ball->isShaking);
  EXPECT_FALSE(ball->isPlaying);
  EXPECT_EQ(ball->coverAlpha(), 1);
  EXPECT_FALSE(find("ShakeHint"));
  app->step(60);  // the hold ends, the cover fades at 2 a second
  EXPECT_TRUE(ball->rispostaRivelata);
  EXPECT_LT(ball->coverAlpha(), 0);
  EXPECT_TRUE(isAnswer(answer()));
  EXPECT_EQ(figures()["answers"], 1);

  // Shaking again covers it within about 0.17 s, then a new answer rises.
  input().shake(0.3);
  app->step(20);
  EXPECT_FALSE(ball->rispostaRivelata);
  EXPECT_GT(ball->coverAlpha(), 1);
  app->step(90);
  EXPECT_TRUE(ball->rispostaRivelata);
  EXPECT_EQ(figures()["answers"], 2);
  EXPECT_EQ(figures()["shakes"], 2);
}

TEST_F(MagicBallTest, APressShakesByHandAndAPopupHoldsEverything) {
  openBall();
  ASSERT_FALSE(HasFatalFailure());
  hub()->isGamePause = true;
  input().shake(0.5);
  app->step(90);
  EXPECT_EQ(figures()["shakes"], 0);
  EXPECT_EQ(ball->coverAlpha(), 1);
  hub()->isGamePause = false;
  app->step(10);
  tapObject(*find("MagicBall"));
  app->step(90);
  EXPECT_EQ(figures()["shakes"], 1);
  EXPECT_TRUE(ball->rispostaRivelata);
  EXPECT_TRUE(isAnswer(answer()));
}

}  // namespace
}  // namespace calmora
