// The virus dodge played through the headless game: the hero dragged with a finger, the
// viruses spawned by the toy's own clock.
#include "engine/render/components/camera.h"
#include "engine/scene/transform.h"
#include "game/audio/vibration_controller.h"
#include "game/toys/chance/virus_dodge/avoid_virus.h"
#include "game/toys/chance/virus_dodge/player_virus_controller.h"
#include "game/toys/chance/virus_dodge/viruss_move.h"
#include "toy_fixture.h"

#include <cmath>
#include <vector>

namespace calmora {
namespace {

// Opens the real toy anew for every test and works on its live components, so the spawner's clock,
// the score and the hero all run as in the game. Time passes only while a test steps or runs the
// app.
class VirusDodgeTest : public testing::ToyFixture {
 protected:
  void SetUp() override {
    ToyFixture::SetUp();
    start();
    ASSERT_TRUE(open("AVOIDVIRUS"));
    av = component<AvoidVirus>();
    player = component<PlayerVirusController>();
    ASSERT_TRUE(av && player);
  }
  // Lists the viruses now on the field. An entry counts only if its object exists, has a
  // VirussMove and is marked inPlay, so empty or idle copies are skipped.
  std::vector<VirussMove*> chasing() {
    std::vector<VirussMove*> out;
    for (const auto& r : av->viruss.copies())
      if (auto* v = r.get() ? r->getComponent<VirussMove>() : nullptr; v && v->inPlay) out.push_back(v);
    return out;
  }
  eng::Vec3 hero() { return player->transform().position(); }

  AvoidVirus* av = nullptr;
  PlayerVirusController* player = nullptr;
};

TEST_F(VirusDodgeTest, VirusesComeOnTheBeatAndChaseTheHeroAtFourOrFive) {
  av->playerController->transform().setPosition({300, AvoidVirus::kFloorY, 300});  // out of reach
  ASSERT_TRUE(app->runUntil([&] { return av->score == 1; }, 300));
  // The first virus has just come, so two more fall due one and two intervals later, and the
  // fourth is still 0.1 s away.
  app->runFor(av->spawnInterval * 3 - 0.1);
  EXPECT_EQ(av->score, 3);
  hub()->isGamePause = true;  // a popup holds the beat and the chase
  // Two intervals would bring the score to 5 if the beat ran on through the pause.
  app->runFor(av->spawnInterval * 2);
  EXPECT_EQ(av->score, 3);
  EXPECT_LT(chasing().front()->enemyRb->velocity().length(), 1e-3f);
  hub()->isGamePause = false;
  // The pause keeps the time left: 0.1 s remained before it, so 0.2 s is enough for the fourth
  // virus.
  app->runFor(0.2);
  EXPECT_EQ(av->score, 4);
  EXPECT_EQ(av->showScore->text, "4");
  ASSERT_EQ(chasing().size(), 4u);
  for (VirussMove* v : chasing()) {
    const eng::Vec3 p = v->transform().position();
    EXPECT_NEAR(p.y, AvoidVirus::kFloorY, 1e-3f);
    const eng::Vec3 vel = v->enemyRb->velocity();
    const float speed = vel.length();
    EXPECT_TRUE(std::fabs(speed - 4) < 0.05f || std::fabs(speed - 5) < 0.05f) << speed;
    // Only the direction along the floor counts. A dot product of unit vectors above 0.99 means
    // within about 8 degrees of the hero.
    eng::Vec3 to = hero() - p;
    to.y = 0;
    EXPECT_GT(eng::dot(vel.normalized(), to.normalized()), 0.99f) << "it heads for the hero";
  }
}

TEST_F(VirusDodgeTest, AHitEndsTheRunTheNextBeatOffersTheRestartAndTheRestartClearsTheField) {
  ASSERT_TRUE(app->runUntil([&] { return av->score == 1; }, 300));
  const int pulses = eng::service<VibrationController>()->pulses();
  VirussMove* v = chasing().front();
  // Puts the body on the hero instead of waiting for the chase; the hit itself still has to be
  // noticed by the running game, hence the wait.
  v->enemyRb->movePosition(hero());  // it catches the hero
  ASSERT_TRUE(app->runUntil([&] { return player->gameOver; }, 30));
  EXPECT_EQ(eng::service<VibrationController>()->pulses() - pulses, 1);
  EXPECT_EQ(figures()["hits"], 1);
  EXPECT_EQ(find("BtnRestart"), nullptr) << "shown at the spawner's next beat";
  app->step(3);
  EXPECT_LT(v->enemyRb->velocity().length(), 1e-3f) << "viruses stop once the run is over";

  const eng::Vec3 before = hero();
  slide({540, 900}, {740, 1100}, 10);
  EXPECT_NEAR((hero() - before).length(), 0, 1e-3f) << "a caught hero no longer moves";

  // Slightly more than one interval is sure to contain a beat, wherever in the interval the hit
  // fell.
  app->runFor(av->spawnInterval + 0.1);
  ASSERT_NE(find("BtnRestart"), nullptr);
  EXPECT_NE(find("GameOver"), nullptr);
  EXPECT_EQ(av->score, 1) << "nothing spawns after the hit";
  EXPECT_EQ(chasing().size(), 1u);

  tapObject(*find("BtnRestart"));
  EXPECT_EQ(av->score, 0);
  EXPECT_TRUE(chasing().empty());
  EXPECT_FALSE(player->gameOver);
  EXPECT_EQ(find("BtnRestart"), nullptr);
  EXPECT_EQ(find("GameOver"), nullptr);
  ASSERT_TRUE(app->runUntil([&] { return av->score == 1; }, 200)) << "the beat goes on";
}

TEST_F(VirusDodgeTest, TheHeroFollowsTheFingerAndNeverLeavesTheView) {
  const eng::Vec3 start = hero();
  slide({540, 900}, {740, 1100}, 20);  // right and up the screen
  app->step(2);
  EXPECT_GT(hero().x, start.x + 1);
  EXPECT_GT(hero().z, start.z + 1) << "up the screen is along z";
  EXPECT_NEAR(hero().y, start.y, 1e-3f);
  // The top right corner, then the bottom left. One drag from the middle covers about half the
  // screen, so each is done twice to push the hero against the edge even from the far side.
  for (eng::Vec2 far : {eng::Vec2{1070, 1910}, eng::Vec2{10, 10}}) {
    slide({540, 960}, far, 5);
    slide({540, 960}, far, 5);
    app->step(2);
    // The view spans 0 to 1 on both viewport axes; the small margin allows for rounding when the
    // hero sits right on the edge.
    const eng::Vec3 vp = player->cam->worldToViewportPoint(hero());
    EXPECT_GE(vp.x, -1e-3f);
    EXPECT_LE(vp.x, 1 + 1e-3f);
    EXPECT_GE(vp.y, -1e-3f);
    EXPECT_LE(vp.y, 1 + 1e-3f);
  }
}

}  // namespace
}  // namespace calmora
