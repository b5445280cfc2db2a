// The boba tea played through the screen: a serving fills the cup and then the tea keeps level
// with the tilt; toppings from the strip drop in at most one every 0.5 s and twenty at once, a
// full cup shows the notice; the straw's tip drinks the cup empty once and swallows toppings,
// which leave the list; the two strips unlock with their own reward events.
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/camera.h"
#include "engine/scene/transform.h"
#include "game/app/play/design_picker.h"
#include "game/toys/food/boba_tea/boba_tea_controller.h"
#include "game/toys/food/boba_tea/water_bobatea.h"
#include "tests/game/toys/toy_fixture.h"

#include <cmath>

namespace calmora {
namespace {

class BobaTeaTest : public testing::ToyFixture {
 protected:
  void openTea() {
    start();
    ASSERT_NE(open("BOBATEA"), nullptr);
    tea = component<BobaTeaController>();
    water = component<WaterBobatea>();
    ASSERT_NE(tea, nullptr);
    ASSERT_NE(water, nullptr);
    ASSERT_TRUE(app->runUntil([this] { return tea->isRotateWater; }, 300));
  }
  // A finger held at the world point (x, y) in the cup's plane.
  void holdAt(float x, float y, int frames) {
    eng::Vec3 s = eng::Camera::main()->worldToScreenPoint({x, y, 0});
    app->input().touchDown(0, {s.x, s.y});
    app->step(frames);
    app->input().touchUp(0);
    app->step();
  }
  int fig(const char* name) { return static_cast<int>(figures().value(name, 0LL)); }

  BobaTeaController* tea = nullptr;
  WaterBobatea* water = nullptr;
};

TEST_F(BobaTeaTest, TheTeaFillsThenKeepsLevelWithTheTiltButNotWithAPhoneLyingFlat) {
  openTea();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_NEAR(water->level(), tea->waterSizeY, 1e-3);
  script("tilt 0.5 -0.85 0\nwait 3");
  const float tilted = std::remainder(water->angle(), 360.0f);
  EXPECT_NEAR(tilted, std::atan2(0.5f, 0.85f) * 57.2958f, 3);
  script("tilt 0 0 -1\nwait 1");
  EXPECT_NEAR(std::remainder(water->angle(), 360.0f), tilted, 0.5f);
}

TEST_F(BobaTeaTest, ToppingsComeOneEveryHalfSecondUpToTwentyAndAFullCupShowsTheNotice) {
  openTea();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(press("Topping0"));
  ASSERT_TRUE(press("Topping0"));  // within 0.5 s: nothing
  EXPECT_EQ(tea->countTopping, 1);
  for (int i = 1; i < tea->toppingMax; ++i) {
    app->runFor(0.55);
    ASSERT_TRUE(press("Topping0"));
  }
  EXPECT_EQ(tea->countTopping, 20);
  EXPECT_EQ(tea->topPingRigids.size(), 20u);
  app->runFor(0.55);
  ASSERT_TRUE(press("Topping0"));
  EXPECT_EQ(tea->countTopping, 20);
  EXPECT_TRUE(tea->noticeShowing());
  app->runFor(2);
  EXPECT_FALSE(tea->noticeShowing());
  EXPECT_FALSE(videoOnScreen());
}

TEST_F(BobaTeaTest, TheStrawDrinksTheCupEmptyOnceAndSwallowsToppingsThatLeaveTheList) {
  openTea();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(press("Topping0"));
  app->runFor(2);  // the pearl sinks to the bottom
  ASSERT_EQ(tea->topPingRigids.size(), 1u);
  EXPECT_FALSE(find("BtnReset"));
  // The tip held low in the tea over the pearl: it drinks, and meets the pearl on the way down.
  holdAt(tea->topPingRigids[0]->position().x, -0.95f, 60 * 9);
  EXPECT_EQ(fig("servings"), 1);
  EXPECT_EQ(fig("swallowed"), 1);
  EXPECT_TRUE(tea->topPingRigids.empty());
  EXPECT_EQ(tea->countTopping, 0);
  EXPECT_FALSE(tea->isRotateWater);
  ASSERT_TRUE(find("BtnReset"));
  app->runFor(2);
  EXPECT_EQ(fig("servings"), 1);  // once

  ASSERT_TRUE(press("BtnReset"));
  EXPECT_TRUE(tea->filling());
  EXPECT_NEAR(water->level(), -1, 0.1f);
  EXPECT_FALSE(find("BtnReset"));
}

TEST_F(BobaTeaTest, EachStripUnlocksWithItsOwnRewardEvent) {
  openTea();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(press("Design1"));
  ASSERT_TRUE(watchVideo());
  EXPECT_EQ(events("model_BOBATEA_CUPTEA").size(), 1u);
  EXPECT_TRUE(tea->filling());  // a new cup style pours a new serving
  ASSERT_TRUE(press("Topping2"));
  ASSERT_TRUE(watchVideo());
  EXPECT_EQ(events("model_BOBATEA_TOPPING").size(), 1u);
  EXPECT_EQ(tea->countTopping, 1);
  // The time offer's list: a coin of 1 takes cups while any is locked, 0 toppings likewise.
  EXPECT_TRUE(tea->offerCups(1));
  EXPECT_FALSE(tea->offerCups(0));
}

}  // namespace
}  // namespace calmora
