// The gears toy played through the headless game: a finger carrying the crank round turns the
// train and clicks the ratchet, a crank that jumps across the top clicks at once, and the button
// cycles the four sets with only the shown set's gears driven.
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/camera.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/toys/fidget/gears/gear_manager.h"
#include "toy_fixture.h"

#include <cmath>

namespace calmora {
namespace {

class GearsTest : public testing::ToyFixture {
 protected:
  void openGears() {
    start();
    ASSERT_NE(open("GEARS"), nullptr);
    app->step(10);
    gears = component<GearManager>();
    ASSERT_NE(gears, nullptr);
  }
  eng::Vec2 screenOf(eng::Vec3 world) { return eng::Camera::main()->worldToScreenPoint(world).xy(); }
  GearManager* gears = nullptr;
};

TEST_F(GearsTest, AFingerTurningTheCrankDrivesTheTrainAndClicks) {
  openGears();
  ASSERT_FALSE(HasFatalFailure());
  const float meter = eng::service<CanvasProcessRelax>()->value();
  const eng::Vec3 pivot = gears->pernoManovella->position();
  const float arm = (gears->manovella->position() - pivot).length();
  ASSERT_EQ(gears->ingranaggi.size(), 5u);
  const float gear1Before = gears->ingranaggi[1]->localEulerAngles().z;
  // A finger carries the knob half way round, clockwise from the top.
  auto& in = app->engine().scriptedInput();
  in.touchDown(0, screenOf(gears->manovella->position()));
  for (int i = 1; i <= 60; ++i) {
    const float a = 3.14159265f * static_cast<float>(i) / 60;
    in.touchMove(0, screenOf(pivot + eng::Vec3{std::sin(a), std::cos(a), 0} * arm));
    app->step(1);
  }
  app->step(20);
  in.touchUp(0);
  app->step(2);
  EXPECT_GT(gears->angolo, 130);
  EXPECT_LT(gears->angolo, 230);
  // 30 degrees a click: about six on the way down, give or take the spring's lag.
  EXPECT_GE(figures()["clicks"], 4);
  EXPECT_LE(figures()["clicks"], 7);
  EXPECT_GT(eng::service<CanvasProcessRelax>()->value(), meter);
  // The crank's gear follows the crank; its neighbour turns the other way, twice as fast.
  const float g0 = gears->ingranaggi[0]->localEulerAngles().z;
  EXPECT_NEAR(std::fmod(g0 + gears->angolo, 360.0f), 0, 0.5f);
  EXPECT_NE(gears->ingranaggi[1]->localEulerAngles().z, gear1Before);
  EXPECT_FLOAT_EQ(gears->damping[1], -2);
}

TEST_F(GearsTest, ACrankCrossingTheTopInOneFrameClicksAtOnce) {
  openGears();
  ASSERT_FALSE(HasFatalFailure());
  auto* body = gears->manovellaRigid.get();
  body->setRotation(-10);  // just right of the top
  app->step(2);
  const long long clicks = figures()["clicks"];
  body->setRotation(10);  // just left of it: from 10 to 350 degrees
  app->step(1);
  EXPECT_GT(gears->angolo, 340);
  EXPECT_EQ(figures()["clicks"], clicks + 1);
}

TEST_F(GearsTest, TheButtonCyclesTheFourSetsWithNoStaleGear) {
  openGears();
  ASSERT_FALSE(HasFatalFailure());
  const size_t sizes[] = {6, 5, 7, 5};  // sets 1, 2, 3, then 0 again
  for (int i = 0; i < 4; ++i) {
    tapObject(*find("NextGears"));
    app->step(3);
    const int shown = (i + 1) % 4;
    EXPECT_EQ(gears->index, shown);
    EXPECT_EQ(gears->ingranaggi.size(), sizes[i]);
    EXPECT_EQ(gears->damping.size(), sizes[i]);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(gears->types[static_cast<size_t>(k)]->activeSelf(), k == shown);
    for (auto& g : gears->ingranaggi) EXPECT_EQ(g->parent(), &gears->types[static_cast<size_t>(shown)]->transform());
  }
  EXPECT_EQ(figures()["gearSet"], 0);
}

}  // namespace
}  // namespace calmora
