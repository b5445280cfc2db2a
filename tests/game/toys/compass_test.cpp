// The compass played through the headless game: the card eases round to the heading a script
// gives (the desktop's heading keys set the same reading), raises the relax meter only while it is still 5
// degrees or more away, and stands still under a popup.
#include "engine/input/input.h"
#include "engine/scene/transform.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/toys/calm/compass/compass.h"
#include "tests/game/toys/toy_fixture.h"

namespace calmora {
namespace {

class CompassTest : public testing::ToyFixture {
 protected:
  void openCompass() {
    start();
    ASSERT_NE(open("COMPASS"), nullptr);
    app->step(2);
    compass = app->world().findObjectOfType<Compass>();
    ASSERT_NE(compass, nullptr);
  }
  Compass* compass = nullptr;
};

TEST_F(CompassTest, TheCardTurnsNorthToTheHeadingAndTheMeterRisesOnlyUntilItSettles) {
  openCompass();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(eng::Input::compassEnabled());
  // Facing east: north is to the player's left.
  script("heading 90");
  app->step(10);
  EXPECT_GE(compass->remaining(), Compass::kSettled);
  EXPECT_GT(eng::service<CanvasProcessRelax>()->value(), 0);
  ASSERT_TRUE(app->runUntil([this] { return compass->remaining() < Compass::kSettled; }, 60 * 5));
  const eng::Vec3 north = compass->transform().up();
  EXPECT_LT(north.x, -0.99f);
  // Settled: once the last rise has eased in (half a second), the meter only drains, though
  // the card still creeps the last degrees.
  app->runFor(0.55);
  float meter = eng::service<CanvasProcessRelax>()->value();
  for (int i = 0; i < 180; ++i) {
    app->step();
    ASSERT_LE(eng::service<CanvasProcessRelax>()->value(), meter) << i;
    meter = eng::service<CanvasProcessRelax>()->value();
  }
  EXPECT_LT(compass->remaining(), 1);
  EXPECT_GE(figures().value("degreesTurned", 0LL), 88);
}

TEST_F(CompassTest, UnderAPopupTheCardStandsStill) {
  openCompass();
  ASSERT_FALSE(HasFatalFailure());
  hub()->isGamePause = true;
  script("heading 200");
  const eng::Quat before = compass->transform().rotation();
  app->step(60);
  EXPECT_EQ(eng::angle(compass->transform().rotation(), before), 0);
  hub()->isGamePause = false;
  app->step(60);
  EXPECT_GT(eng::angle(compass->transform().rotation(), before), 20);
}

}  // namespace
}  // namespace calmora
