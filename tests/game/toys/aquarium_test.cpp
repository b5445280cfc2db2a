// The aquarium played through the headless game: a tap on the glass buzzes and clinks even far
// from every fish, sends the fish within 3 darting off (a fleeing one ignores more taps), and a
// fish on a limit still flees in a finite time; food held over the tank follows the finger
// sideways only, fish within 2 stop to eat, the meter rises; play time counts also while paused.
#include "engine/render/components/camera.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/toys/calm/aquarium/aquarium.h"
#include "toy_fixture.h"

#include <cmath>

namespace calmora {
namespace {

class AquariumTest : public testing::ToyFixture {
 protected:
  void openTank() {
    start();
    ASSERT_NE(open("AQUARIUM"), nullptr);
    app->step(10);
    tank = component<Aquarium>();
    ASSERT_NE(tank, nullptr);
  }
  eng::ScriptedInput& input() { return app->engine().scriptedInput(); }
  eng::Vec2 screenOf(eng::Vec3 p) { return eng::Camera::main()->worldToScreenPoint(p).xy(); }
  eng::Transform& fish(size_t i) { return *tank->pesci[i]; }
  Aquarium* tank = nullptr;
};

TEST_F(AquariumTest, ATapSendsNearbyFishDartingAwayAndAFishOnALimitStillFlees) {
  openTank();
  ASSERT_FALSE(HasFatalFailure());
  // A tap on the glass at a corner far from the fish: a clink and a buzz, no flight.
  for (size_t i = 0; i < tank->pesci.size(); ++i) tank->Mangia(i, -3);  // held still while eating
  for (size_t i = 0; i < tank->pesci.size(); ++i) fish(i).setLocalPosition({-2.2f, fish(i).localPosition().y, fish(i).localPosition().z});
  input().touchDown(0, screenOf({2.6f, -2.2f, 0}));
  app->step(1);
  input().touchUp(0);
  app->step(2);
  EXPECT_EQ(figures()["taps"], 1);
  EXPECT_EQ(figures()["flights"], 0);
  const long long fled = figures()["flights"];
  // A fish right of the tap darts right, and ignores a second tap while it flees.
  const eng::Vec3 at = fish(2).position();
  input().touchDown(0, screenOf(at + eng::Vec3{-0.5f, 0, 0}));
  app->step(1);
  input().touchUp(0);
  app->step(3);
  ASSERT_TRUE(tank->isFleeing[2]);
  EXPECT_GT(figures()["flights"], fled);
  const long long after = figures()["flights"];
  const float seconds = tank->flightSeconds(2);
  input().touchDown(0, screenOf(fish(2).position() + eng::Vec3{0.3f, 0, 0}));
  app->step(1);
  input().touchUp(0);
  app->step(3);
  EXPECT_EQ(tank->flightSeconds(2), seconds);  // the same flight
  EXPECT_GE(figures()["flights"], after);
  // A fish sitting exactly on a limit: a finite flight, at most 3 / 0.3 = 10 s.
  tank->isFleeing[3] = false;
  fish(3).setLocalPosition({tank->limiteDx->localPosition().x, fish(3).localPosition().y, fish(3).localPosition().z});
  tank->Scappa(3, 0);
  EXPECT_TRUE(std::isfinite(tank->flightSeconds(3)));
  EXPECT_LE(tank->flightSeconds(3), 10.0f);
  app->step(11 * 60);
  EXPECT_FALSE(tank->isFleeing[3]);  // it swims again
}

TEST_F(AquariumTest, FoodFollowsTheFingerSidewaysFishNearItEatAndTimeCountsWhilePaused) {
  openTank();
  ASSERT_FALSE(HasFatalFailure());
  const float meter = eng::service<CanvasProcessRelax>()->value();
  eng::Transform& emitter = *tank->ciboTrans;
  const float height = emitter.localPosition().y;
  fish(0).setLocalPosition({-1.0f, fish(0).localPosition().y, fish(0).localPosition().z});
  const eng::Vec3 box = find("FoodBox")->transform().position();
  input().touchDown(0, screenOf(box));
  app->step(1);
  for (int k = 1; k <= 30; ++k) {
    input().touchMove(0, screenOf(box + eng::Vec3{-3.0f * static_cast<float>(k) / 30, -1.5f * static_cast<float>(k) / 30, 0}));
    app->step(1);
  }
  app->step(30);
  EXPECT_TRUE(tank->isFeeding);
  EXPECT_LT(emitter.localPosition().x, box.x - 2.0f);
  EXPECT_EQ(emitter.localPosition().y, height);  // sideways only
  EXPECT_GT(eng::service<CanvasProcessRelax>()->value(), meter);
  EXPECT_GT(figures()["bites"], 0);
  input().touchUp(0);
  app->step(2);
  EXPECT_FALSE(tank->isFeeding);

  // The play-time quota counts paused frames too.
  const float before = hub()->countFQuota;
  hub()->isGamePause = true;
  app->step(60);
  EXPECT_GT(hub()->countFQuota, before + 0.9f);
  hub()->isGamePause = false;
}

}  // namespace
}  // namespace calmora
