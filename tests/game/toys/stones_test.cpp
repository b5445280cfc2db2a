// The meditation stones played through the headless game: stones come in one at a time with
// no two shapes alike in a row, the next only once the newest has left the spawn by a unit, 49
// at most from a pool of 50 that never grows; a finger carries a stone by its velocity (a
// still finger close by slows it 5 % a frame), the hint goes on the first grab, the shake
// jitters the loose stones, and a skin retextures every stone at once.
#include "engine/physics3d/mesh_collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material.h"
#include "game/toys/calm/stones/meditation_stone.h"
#include "game/toys/calm/stones/stone.h"
#include "game/toys/calm/stones/stones_art.h"
#include "toy_fixture.h"

#include <cmath>

namespace calmora {
namespace {

class StonesTest : public testing::ToyFixture {
 protected:
  void openStones() {
    start();
    ASSERT_NE(open("XEPDA"), nullptr);
    app->step(100);  // the hint, then the first stone on its tray
    stones = component<MeditationStone>();
    ASSERT_NE(stones, nullptr);
  }
  eng::ScriptedInput& input() { return app->engine().scriptedInput(); }
  eng::Vec2 screenOf(eng::Vec3 p) { return eng::Camera::main()->worldToScreenPoint(p).xy(); }
  Stone& stone(int i) { return *stones->stones[static_cast<size_t>(i)]; }
  // Lifts stone i off its tray, carries it over the plinth and lets it drop.
  void carryOver(int i) {
    const eng::Vec3 from = stone(i).transform().position();
    const eng::Vec3 up = from + eng::Vec3{0, 0.6f, 0}, over{0.2f, from.y + 0.6f, 0};
    input().touchDown(0, screenOf(from));
    app->step(1);
    for (int k = 1; k <= 40; ++k) {
      const float t = static_cast<float>(k) / 40;
      const eng::Vec3 at = k <= 10 ? from + (up - from) * (t * 4) : up + (over - up) * ((t - 0.25f) / 0.75f);
      input().touchMove(0, screenOf(at));
      app->step(1);
    }
    app->step(40);
    input().touchUp(0);
    app->step(90);
  }
  MeditationStone* stones = nullptr;
};

TEST_F(StonesTest, AFingerCarriesAStoneDownAndTheNextComesInOnceItHasLeft) {
  openStones();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(stones->inPlay(), 1);
  app->step(120);
  EXPECT_EQ(stones->inPlay(), 1);  // resting on its tray: no other comes
  EXPECT_TRUE(find("StoneHint"));
  carryOver(0);
  EXPECT_EQ(figures()["grabs"], 1);
  EXPECT_LT(stone(0).transform().position().y, stones->pos->position().y - 1);
  EXPECT_EQ(stones->inPlay(), 2);
  EXPECT_NE(stone(1).type, stone(0).type);
  EXPECT_EQ(stone(1).meshFilter->sharedMesh, stones_art::meshStone(stone(1).type));
  EXPECT_EQ(stone(1).meshCollider->mesh(), stones_art::colliderStone(stone(1).type));
  app->step(20);
  EXPECT_EQ(find("StoneHint")->transform().localScale().x, 0);  // gone on the first grab
}

TEST_F(StonesTest, AStillFingerCloseBySlowsTheStoneAndTheShakeJittersOnlyLooseOnes) {
  openStones();
  ASSERT_FALSE(HasFatalFailure());
  Stone& s = stone(0);
  const eng::Vec3 p = s.transform().position();
  input().touchDown(0, screenOf(p));
  app->step(1);
  input().touchMove(0, screenOf(p + eng::Vec3{0.02f, 0, 0}));  // begins the drag, hardly moved
  app->step(1);
  s.myRigid->setVelocity({1, 0, 0});
  app->step(1);
  const float v = s.myRigid->velocity().x;
  EXPECT_GT(v, 0.8f);
  EXPECT_LT(v, 1.0f);
  // The shake leaves the held stone alone and jitters the loose ones, within 2 either way.
  s.myRigid->setVelocity({});
  stones->Shake();
  EXPECT_EQ(s.myRigid->velocity().length(), 0);
  input().touchUp(0);
  app->step(2);
  stones->Shake();
  const eng::Vec3 kick = s.myRigid->velocity();
  EXPECT_GT(kick.length(), 0);
  EXPECT_LE(std::abs(kick.x), 2);
  EXPECT_LE(std::abs(kick.y), 2);
  EXPECT_EQ(kick.z, 0);
  app->step(30);
  tapObject(*find("BtnShake"));
  EXPECT_EQ(figures()["shakes"], 3);
}

TEST_F(StonesTest, ShapesNeverRepeatInARowAndThePoolBringsFortyNineAtMost) {
  openStones();
  ASSERT_FALSE(HasFatalFailure());
  for (int i = 1; i < stones->numStone; ++i) EXPECT_NE(stone(i).type, stone(i - 1).type) << i;
  for (int i = 0; i < 60; ++i) stones->EntraPietra();
  EXPECT_EQ(stones->inPlay(), 49);
  EXPECT_EQ(stones->stones.size(), 50u);
  EXPECT_TRUE(stone(49).myRigid->isKinematic());  // the 50th never came in
}

TEST_F(StonesTest, ASkinRetexturesEveryStone) {
  openStones();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(press("Design2"));
  ASSERT_TRUE(watchVideo());
  EXPECT_EQ(figures()["design"], 2);
  EXPECT_EQ(stones->material->mainTexture, stones->texture2Ds[2]);
  for (auto& st : stones->stones) EXPECT_EQ(st->meshFilter->sharedMaterial(), stones->material);
  EXPECT_EQ(events("model_XEPDA").size(), 1u);
}

}  // namespace
}  // namespace calmora
