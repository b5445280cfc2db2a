// The pool table played through the headless game: a finger pressed on the table, pulled back
// and lifted, as a player shoots.
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/text_mesh.h"
#include "game/toys/throwing/billiard/ball_bia.h"
#include "game/toys/throwing/billiard/billiard.h"
#include "toy_fixture.h"

#include <cmath>
#include <string>

namespace calmora {
namespace {

class BilliardTest : public testing::ToyFixture {
 protected:
  void play() {
    start();
    ASSERT_TRUE(open("BILLIARD"));
    table = eng::World::current()->findObjectsOfType<Billiard>().front();
    cue = table->ball.get();
  }
  // Press on the cue ball, pull `pull` pixels toward `dir`, hold a moment and let go.
  void shoot(eng::Vec2 pull) {
    const eng::Vec2 at = onScreen(cue->gameObject());
    app->input().touchDown(0, at);
    app->step(2);
    app->input().touchMove(0, at + pull * 0.5f);
    app->step(2);
    app->input().touchMove(0, at + pull);
    app->step(3);
    app->input().touchUp(0);
    app->step(1);
  }
  long long fig(const char* k) { return figures()[k].get<long long>(); }
  bool surfaceShown() { return table->trigger->activeSelf(); }
  // Rolls an object ball into the pocket nearest `pocket`.
  void sink(eng::Rigidbody& b, eng::Vec3 pocket) {
    b.transform().setPosition(pocket + eng::Vec3{pocket.x > 0 ? -0.5f : 0.5f, 0, pocket.z > 0 ? -0.5f : 0.5f});
    b.setVelocity(eng::Vec3{pocket.x > 0 ? 2.0f : -2.0f, 0, pocket.z > 0 ? 2.0f : -2.0f});
    app->runFor(0.5);
  }
  eng::Vec3 cornerPocket() { return find("PocketFarRight")->transform().position(); }

  Billiard* table = nullptr;
  eng::Rigidbody* cue = nullptr;
};

TEST(BilliardForce, APullSetsTheSpeedFromFiveAndAHalfUpToTen) {
  struct Case {
    float pull, speed;
  } cases[] = {{0, 5}, {1, 5.6f}, {5, 8}, {8.5f, 10}, {9, 10}, {30, 10}};
  for (const Case& c : cases) EXPECT_NEAR(Billiard::shotForce(c.pull), c.speed, 1e-4f) << c.pull;
}

TEST_F(BilliardTest, APullBackShootsTheCueBallAlongTheTableAwayFromTheFinger) {
  play();
  app->runFor(0.6);
  const eng::Vec3 from = cue->position();
  shoot({0, -260});  // down the screen, toward the player
  EXPECT_EQ(fig("shots"), 1);
  const eng::Vec3 v = cue->velocity();
  EXPECT_GT(v.z, 4.5f) << "away from the finger, toward the rack";
  EXPECT_NEAR(v.x, 0, 0.2f);
  EXPECT_NEAR(v.y, 0, 0.05f) << "the shot stays on the cloth";
  EXPECT_LE(v.length(), 10.01f);
  EXPECT_GE(v.length(), 5.0f);
  EXPECT_FALSE(surfaceShown()) << "no aiming while the cue ball rolls";
  EXPECT_EQ(find("PullArrow"), nullptr);
  app->runFor(0.3);
  EXPECT_GT(cue->position().z, from.z + 1);
  EXPECT_NEAR(cue->position().y, from.y, 0.02f);
  app->runFor(Billiard::kRollSeconds);
  EXPECT_TRUE(surfaceShown()) << "the table takes a new aim once the cue ball stops, 7.5 s at most";
  EXPECT_LT(cue->velocity().length(), 0.05f);
  // A press and a release on the spot (no pull) shoots nothing.
  const eng::Vec2 at = onScreen(cue->gameObject());
  app->input().touchDown(0, at);
  app->step(3);
  app->input().touchUp(0);
  app->step(2);
  EXPECT_EQ(fig("shots"), 1);
  // A pause in the middle of a pull takes the finger: nothing shoots and the aim goes.
  app->input().touchDown(0, at);
  app->step(2);
  app->input().touchMove(0, at + eng::Vec2{0, -250});
  app->step(3);
  ASSERT_NE(find("PullArrow"), nullptr);
  hub()->isGamePause = true;
  app->step(3);
  EXPECT_EQ(find("PullArrow"), nullptr);
  hub()->isGamePause = false;
  app->input().touchUp(0);
  app->step(3);
  EXPECT_EQ(fig("shots"), 1);
}

TEST_F(BilliardTest, PocketedBallsCountAndTheFifteenthSetsUpANewRack) {
  play();
  app->runFor(0.6);
  const eng::Vec3 pocket = cornerPocket();
  for (const auto& b : table->rack) EXPECT_FALSE(b->getComponent<BallBIA>()->isPauseMusic) << "awake after 0.5 s";
  sink(*table->rack[0], pocket);
  EXPECT_EQ(table->countBall, 1);
  EXPECT_EQ(table->showPoint->text, "1");
  EXPECT_LT(table->rack[0]->position().y, -5) << "off the table";
  // The cue ball in a pocket comes back to its spot and counts for nothing.
  sink(*cue, pocket);
  EXPECT_EQ(table->countBall, 1);
  EXPECT_NEAR((cue->position() - table->ballCulbe->position()).length(), 0, 0.05f);
  for (size_t i = 1; i < table->rack.size(); ++i) sink(*table->rack[i], pocket);
  EXPECT_EQ(fig("pocketed"), 15);
  EXPECT_EQ(fig("racks"), 1) << "the fifteenth sets up a new rack";
  EXPECT_EQ(table->countBall, 0);
  EXPECT_EQ(table->showPoint->text, "0");
  for (const auto& b : table->rack) {
    EXPECT_GT(b->position().y, 0) << "back on the table";
    EXPECT_TRUE(b->getComponent<BallBIA>()->isPauseMusic) << "the new rack settles in silence";
  }
}

}  // namespace
}  // namespace calmora
