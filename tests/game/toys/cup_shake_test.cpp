// The shake cup game played through the headless game: a shake kicks the ball and buzzes while
// a slow tilt does not, a ball dropping into the cup scores once (a second entry within the
// half second is not counted), and then the cup moves to its next place, wrapping round, and
// the ball starts again at rest.
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/text_mesh.h"
#include "game/toys/food/cup_shake/cup_manager.h"
#include "toy_fixture.h"

namespace calmora {
namespace {

class CupShakeTest : public testing::ToyFixture {
 protected:
  void openGame() {
    start();
    ASSERT_NE(open("CUPSHAKE"), nullptr);
    app->step(30);  // the ball settles on the floor
    cups = component<CupManager>();
    ASSERT_NE(cups, nullptr);
  }
  eng::ScriptedInput& input() { return app->engine().scriptedInput(); }
  // Drops the ball into the cup from just above its mouth.
  void dropIn() {
    eng::Rigidbody2D* ball = cups->pallina.get();
    const eng::Vec3 mouth = cups->bicchiere->transform().transformPoint({0, 1.0f, 0});
    ball->setPosition({mouth.x, mouth.y});
    ball->setVelocity({0, -4});
  }
  std::string score() { return find("Score")->getComponent<eng::TextMesh>()->text; }
  CupManager* cups = nullptr;
};

TEST_F(CupShakeTest, AShakeKicksTheBallAndASlowTiltDoesNot) {
  openGame();
  ASSERT_FALSE(HasFatalFailure());
  // A slow lean to the side: the smoothed reading keeps up, nothing is kicked.
  for (int i = 0; i <= 60; ++i) {
    input().setAcceleration({0.5f * static_cast<float>(i) / 60, -1, 0});
    app->step(1);
  }
  EXPECT_EQ(figures()["kicks"], 0);
  input().setAcceleration({0, -1, 0});
  const eng::Vec2 rest = cups->pallina->position();
  input().shake(0.4);
  app->step(10);
  EXPECT_GT(figures()["kicks"], 0);
  EXPECT_GT((cups->pallina->position() - rest).length(), 0.05f);
  // A press on the tray shakes it by hand.
  app->step(60);
  const long long kicks = figures()["kicks"];
  tapObject(*find("Tray"));
  app->step(5);
  EXPECT_GT(figures()["kicks"], kicks);
}

TEST_F(CupShakeTest, ABallInTheCupScoresOnceAndTheCupMovesOnWrappingRound) {
  openGame();
  ASSERT_FALSE(HasFatalFailure());
  const size_t places = cups->posizioni.size();
  ASSERT_GE(places, 2u);
  dropIn();
  app->step(12);
  EXPECT_EQ(cups->buche, 1);
  EXPECT_EQ(score(), "1");
  EXPECT_FALSE(cups->canScore);
  // In again before the half second is out: not counted.
  dropIn();
  app->step(10);
  EXPECT_EQ(cups->buche, 1);
  ASSERT_TRUE(app->runUntil([this] { return cups->canScore; }, 30));
  EXPECT_EQ(cups->posCasuale, 1);
  const eng::Vec3 place = cups->posizioni[1]->position();
  EXPECT_NEAR(cups->bicchiere->transform().position().x, place.x, 1e-3f);
  EXPECT_NEAR(cups->bicchiere->transform().position().y, place.y, 1e-3f);
  EXPECT_NEAR((cups->pallina->transform().position() - cups->posPallinaIniziale->position()).length(), 0, 0.1f);
  EXPECT_LT(cups->pallina->velocity().length(), 0.3f);
  // Round all the places back to the first.
  for (size_t i = 1; i < places; ++i) {
    dropIn();
    app->step(45);
  }
  EXPECT_EQ(cups->posCasuale, 0);
  EXPECT_EQ(cups->buche, static_cast<int>(places));
  EXPECT_EQ(figures()["scores"], static_cast<long long>(places));
}

}  // namespace
}  // namespace calmora
