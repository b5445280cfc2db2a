// The dripping glass played through the headless game: a knock against the tray drips (the
// sound, the meter, a bead running down the glass), setting it down on the coaster does not,
// and tilting or a finger moves it.
#include "engine/physics2d/rigidbody2d.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/app/play/toy_session.h"
#include "game/audio/audio_controller.h"
#include "game/toys/food/glass_water/water_beads.h"
#include "toy_fixture.h"

namespace calmora {
namespace {

class GlassWaterTest : public testing::ToyFixture {
 protected:
  void openGlass() {
    start();
    ASSERT_NE(open("GLASSWATER"), nullptr);
    foldBanner();
    app->step(60);  // standing on its coaster
    glass = find("Glass");
    ASSERT_NE(glass, nullptr);
    body = glass->getComponent<eng::Rigidbody2D>();
  }
  long long drips() { return figures()["drips"]; }
  eng::ScriptedInput& input() { return app->engine().scriptedInput(); }
  eng::GameObject* glass = nullptr;
  eng::Rigidbody2D* body = nullptr;
};

TEST_F(GlassWaterTest, AKnockDripsButTheCoasterIsQuiet) {
  openGlass();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(drips(), 0);  // it was set down on the coaster
  const float meter = eng::service<CanvasProcessRelax>()->value();
  const int sounds = eng::service<AudioController>()->effectsPlayed;
  // Tipped to the right: it slides off the coaster, onto the tray and into the right wall.
  input().setAcceleration({0.7f, -0.7f, 0});
  ASSERT_TRUE(app->runUntil([&] { return drips() >= 2; }, 180));
  EXPECT_GE(eng::service<AudioController>()->effectsPlayed - sounds, 2);
  app->step(20);
  EXPECT_GT(eng::service<CanvasProcessRelax>()->value(), meter);
  EXPECT_GE(glass->getComponent<WaterBeads>()->running(), 1);
  // Lifted by a finger and put back down on the coaster: no drip.
  input().setAcceleration({0, -1, 0});
  app->step(30);
  const long long before = drips();
  const eng::Vec2 from = onScreen(*glass);
  const eng::Vec2 coaster = onScreen(*find("Coaster"));
  const float resting = glass->transform().position().y;
  input().touchDown(0, from);
  app->step(2);
  for (int i = 1; i <= 30; ++i) {
    const float t = static_cast<float>(i) / 30;
    input().touchMove(0, eng::Vec2{from.x + (coaster.x - from.x) * t, from.y + 200 * t});
    app->step();
  }
  app->step(20);
  EXPECT_GT(glass->transform().position().y, resting + 0.3f);  // it was lifted
  input().touchUp(0);
  ASSERT_TRUE(app->runUntil([&] { return body->velocity().length() < 0.01f; }, 240));
  EXPECT_EQ(drips(), before);
}

TEST_F(GlassWaterTest, NothingDripsWhilePaused) {
  openGlass();
  ASSERT_FALSE(HasFatalFailure());
  hub()->isGamePause = true;
  input().setAcceleration({0.7f, -0.7f, 0});
  app->step(120);
  EXPECT_EQ(drips(), 0);
  hub()->isGamePause = false;
  ASSERT_TRUE(app->runUntil([&] { return drips() >= 1; }, 180));
}

}  // namespace
}  // namespace calmora
