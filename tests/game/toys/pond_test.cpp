// The pond played through the headless game: a finger coming down ripples once and a finger
// held still no more, a slow trail ripples once per 0.4 of travel, a pool fully playing makes
// no more until one ends, a gentle touch of two leaves is silent while a hard bump sounds,
// buzzes and raises the meter, and a leaf that drifts out of view is reborn where it started.
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/camera.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/toys/calm/pond/creatore_onde.h"
#include "game/toys/calm/pond/lotus.h"
#include "toy_fixture.h"

namespace calmora {
namespace {

class PondTest : public testing::ToyFixture {
 protected:
  void openPond() {
    start();
    ASSERT_NE(open("POND"), nullptr);
    app->step(40);  // the leaves have grown in
    maker = component<CreatoreOnde>();
    ASSERT_NE(maker, nullptr);
  }
  eng::ScriptedInput& input() { return app->engine().scriptedInput(); }
  eng::Vec2 screenOf(eng::Vec3 p) { return eng::Camera::main()->worldToScreenPoint(p).xy(); }
  long long ripples() { return figures()["ripples"]; }
  Lotus* leaf(int i) { return find("Lotus" + std::to_string(i))->getComponent<Lotus>(); }
  CreatoreOnde* maker = nullptr;
};

TEST_F(PondTest, RipplesFollowTheFingersTravelAndThePoolLimitsThem) {
  openPond();
  ASSERT_FALSE(HasFatalFailure());
  const eng::Vec3 from{-2, 0, 0};
  input().touchDown(0, screenOf(from));
  app->step(60);
  EXPECT_EQ(ripples(), 1);  // the touch, and nothing while it rests
  // 1.0 of slow travel in small steps: two more.
  for (int i = 1; i <= 50; ++i) {
    input().touchMove(0, screenOf(from + eng::Vec3{0.02f * static_cast<float>(i), 0, 0}));
    app->step(1);
  }
  EXPECT_EQ(ripples(), 3);
  // A fast sweep: a ripple a frame until the whole pool plays, then none.
  app->step(80);
  ASSERT_EQ(maker->playing(), 0);
  for (int i = 0; i < 40; ++i) {
    input().touchMove(0, screenOf(eng::Vec3{(i % 2) ? 1.5f : -1.5f, 0.5f, 0}));
    app->step(1);
  }
  EXPECT_EQ(maker->playing(), maker->numeroPool);
  EXPECT_EQ(ripples(), 3 + maker->numeroPool);
  input().touchUp(0);
  app->step(2);
}

TEST_F(PondTest, OnlyAHardBumpSoundsAndALeafOutOfViewIsRebornWhereItStarted) {
  openPond();
  ASSERT_FALSE(HasFatalFailure());
  auto* a = leaf(0)->getComponent<eng::Rigidbody2D>();
  auto* b = leaf(1)->getComponent<eng::Rigidbody2D>();
  // Side by side, well apart from the others; a gentle meeting first.
  a->setPosition({-1.2f, -3.6f});
  b->setPosition({1.2f, -3.6f});
  a->setVelocity({1, 0});
  b->setVelocity({-0.5f, 0});
  app->step(90);
  EXPECT_EQ(figures()["bumps"], 0);
  const float meter = eng::service<CanvasProcessRelax>()->value();
  a->setPosition({-1.4f, -3.6f});
  b->setPosition({1.4f, -3.6f});
  a->setVelocity({4, 0});
  b->setVelocity({-2, 0});
  app->step(40);
  EXPECT_GE(figures()["bumps"], 1);
  EXPECT_GT(eng::service<CanvasProcessRelax>()->value(), meter);

  Lotus* l = leaf(2);
  const eng::Vec3 home = l->posIniziale;
  l->getComponent<eng::Rigidbody2D>()->setPosition({0, -30});
  app->step(2);
  EXPECT_TRUE(l->resting());
  EXPECT_FALSE(eng::Camera::main()->worldToViewportPoint(l->transform().position()).y > -1);  // put away
  app->step(20);  // 0.3 s later, reborn where it started and growing again
  EXPECT_FALSE(l->resting());
  EXPECT_TRUE(l->growing());
  EXPECT_NEAR((l->transform().position() - home).length(), 0, 0.05f);
  EXPECT_GE(l->size(), 0.45f);
  EXPECT_LE(l->size(), 0.7f);
}

}  // namespace
}  // namespace calmora
