// The money gun played through the headless game: a finger held on the screen steers the gun
// and sprays notes from a fixed pool.
#include "engine/render/components/camera.h"
#include "engine/render/material.h"
#include "engine/scene/transform.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/toys/destruction/money_gun/money_gun_look.h"
#include "game/toys/destruction/money_gun/shoot_money_controller.h"
#include "toy_fixture.h"

#include <algorithm>

namespace calmora {
namespace {

class MoneyGunTest : public testing::ToyFixture {
 protected:
  ShootMoneyController* gun = nullptr;
  void play() {
    start();
    ASSERT_NE(open("BANTIEN"), nullptr);
    gun = component<ShootMoneyController>();
    ASSERT_NE(gun, nullptr);
    app->step(2);
  }
  void down(eng::Vec2 p) {
    app->engine().scriptedInput().touchDown(0, p);
    app->step(1);
  }
  void up() {
    app->engine().scriptedInput().touchUp(0);
    app->step(1);
  }
  int shots() { return figures()["shots"].get<int>(); }
  eng::Vec3 gunAt() const { return gun->gun->position(); }
};

TEST_F(MoneyGunTest, AHeldFingerDrawsTheGunAtItsSpeedAndSpraysUntilLifted) {
  play();
  const eng::Vec3 rest = gunAt();
  // A point well right of and above the gun, on the gun's plane.
  const eng::Vec3 target = rest + eng::Vec3{2.5f, 2.0f, 0};
  eng::Vec3 px = eng::Camera::main()->worldToScreenPoint(target);
  const float relaxBefore = eng::service<CanvasProcessRelax>()->value();
  down({px.x, px.y});
  app->runFor(0.1);
  // 0.1 s at 9 units a second moves it about 0.9 toward the finger, not all the way.
  const float moved = (gunAt() - rest).length();
  EXPECT_GT(moved, 0.6f);
  EXPECT_LT(moved, 1.2f);
  EXPECT_TRUE(gun->spraying());
  app->runFor(0.9);
  EXPECT_NEAR((gunAt() - target).length(), 0, 0.05f);
  // One note per 0.08 s: about 12 in the first second.
  EXPECT_GE(shots(), 11);
  EXPECT_LE(shots(), 14);
  EXPECT_GT(gun->notesInAir(), 8);
  EXPECT_GT(eng::service<CanvasProcessRelax>()->value(), relaxBefore);

  up();
  EXPECT_FALSE(gun->spraying());
  const int fired = shots();
  app->runFor(Banknote::kLifetime + 0.1);
  EXPECT_EQ(shots(), fired);
  EXPECT_EQ(gun->notesInAir(), 0);  // every note put away after its lifetime
}

TEST_F(MoneyGunTest, ALongBurstReusesTheOldestNoteAndNeverGrowsThePool) {
  play();
  gun->timeShoot = 0.02f;  // faster than the notes expire, so the pool runs full
  const size_t pool = gun->notes.size();
  const size_t children = static_cast<size_t>(gun->transform().childCount());
  eng::Vec3 px = eng::Camera::main()->worldToScreenPoint(gunAt());
  down({px.x, px.y});
  app->runFor(2.0);
  ASSERT_EQ(gun->notesInAir(), static_cast<int>(pool));
  EXPECT_GT(shots(), static_cast<int>(pool) + 10);
  // The note fired next is the one that has flown longest.
  auto oldest = std::max_element(gun->notes.begin(), gun->notes.end(),
                                 [](const auto& a, const auto& b) { return a->age < b->age; });
  const Banknote* expected = oldest->get();
  const int before = shots();
  app->runUntil([&] { return shots() > before; }, 10);
  EXPECT_LT(expected->age, 0.03f);
  app->runFor(20);
  EXPECT_EQ(gun->notesInAir(), static_cast<int>(pool));
  EXPECT_EQ(static_cast<size_t>(gun->transform().childCount()), children);
  up();
}

TEST_F(MoneyGunTest, APopupStopsTheSprayAndTheNotes) {
  play();
  eng::Vec3 px = eng::Camera::main()->worldToScreenPoint(gunAt());
  down({px.x, px.y});
  app->runFor(0.3);
  ASSERT_TRUE(gun->spraying());
  hub()->isGamePause = true;
  app->step(2);
  EXPECT_FALSE(gun->spraying());
  const int fired = shots();
  const float age = gun->notes.front()->age;
  app->runFor(1);
  EXPECT_EQ(shots(), fired);
  EXPECT_FLOAT_EQ(gun->notes.front()->age, age);
  hub()->isGamePause = false;
  up();
}

TEST_F(MoneyGunTest, TheFingersMovementTurnsTheGunWithinItsCone) {
  play();
  eng::Vec3 px = eng::Camera::main()->worldToScreenPoint(gunAt());
  down({px.x, px.y});
  for (int i = 0; i < 120; ++i) {
    px.y += 8;
    app->engine().scriptedInput().touchMove(0, {px.x, px.y});
    app->step(1);
  }
  EXPECT_FLOAT_EQ(gun->pitch(), ShootMoneyController::kMaxPitch);  // a long drag up stops at the cone
  for (int i = 0; i < 5; ++i) {
    px.y -= 8;
    app->engine().scriptedInput().touchMove(0, {px.x, px.y});
    app->step(1);
  }
  EXPECT_LT(gun->pitch(), ShootMoneyController::kMaxPitch);  // and comes straight back down
  up();
}

TEST_F(MoneyGunTest, AnEarnedSkinDressesTheGun) {
  play();
  EXPECT_EQ(gun->materialGun->mainTexture, money_gun::skinTextures()[0]);
  ASSERT_TRUE(press("Design2"));
  ASSERT_TRUE(watchVideo());
  app->step(5);
  EXPECT_EQ(gun->materialGun->mainTexture, money_gun::skinTextures()[2]);
  EXPECT_EQ(figures()["design"], 2);
}

}  // namespace
}  // namespace calmora
