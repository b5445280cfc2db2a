// The bamboo chimes played through the headless game: the lean sets the 2D gravity (times 20,
// 1.5 further down), a phone held flat leaves it as it was, the swinging tubes knock with a
// note, a buzz and the meter, a finger pushes them, and the menu gets its gravity back.
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/audio/vibration_controller.h"
#include "toy_fixture.h"

namespace calmora {
namespace {

class BambooTest : public testing::ToyFixture {
 protected:
  void openBamboo() {
    start();
    ASSERT_NE(open("BAMBOO"), nullptr);
    app->step(60);
  }
  long long chimes() { return figures()["chimes"]; }
  eng::ScriptedInput& input() { return app->engine().scriptedInput(); }
};

TEST_F(BambooTest, TheLeanIsTheGravityAndAFlatPhoneKeepsTheLastOne) {
  openBamboo();
  ASSERT_FALSE(HasFatalFailure());
  const struct {
    eng::Vec3 lean;
    eng::Vec2 gravity;
  } cases[] = {
      {{0.5f, -0.8f, 0}, {10, -17.5f}},
      {{0.05f, 0.08f, -1}, {10, -17.5f}},  // flat: as it was
      {{-0.3f, 0.02f, -0.95f}, {-6, -1.1f}},
      {{0, 0, 0}, {-6, -1.1f}},  // no sensor
  };
  for (const auto& c : cases) {
    input().setAcceleration(c.lean);
    app->step(2);
    const eng::Vec2 g = eng::Physics2D::gravity();
    EXPECT_NEAR(g.x, c.gravity.x, 1e-3f) << c.lean.x << " " << c.lean.y;
    EXPECT_NEAR(g.y, c.gravity.y, 1e-3f) << c.lean.x << " " << c.lean.y;
  }
  back();
  EXPECT_NEAR(eng::Physics2D::gravity().y, -9.81f, 1e-3f);
  EXPECT_NEAR(eng::Physics2D::gravity().x, 0, 1e-3f);
}

TEST_F(BambooTest, SwingingTubesKnockWithANoteABuzzAndTheMeter) {
  openBamboo();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(chimes(), 0);  // they hang apart at rest
  const int pulses = eng::service<VibrationController>()->pulses();
  const float meter = eng::service<CanvasProcessRelax>()->value();
  for (int i = 0; i < 3; ++i) {
    input().setAcceleration({0.7f, -0.7f, 0});
    app->step(30);
    input().setAcceleration({-0.7f, -0.7f, 0});
    app->step(30);
  }
  EXPECT_GT(chimes(), 2);
  // One buzz per knock, knocks within 0.1 s of each other sharing one.
  const int buzzes = eng::service<VibrationController>()->pulses() - pulses;
  EXPECT_GT(buzzes, 0);
  EXPECT_LE(buzzes, chimes());
  EXPECT_LE(buzzes, 31);  // 3 s of swinging: at most one every 0.1 s
  app->step(20);
  EXPECT_GT(eng::service<CanvasProcessRelax>()->value(), meter);
}

TEST_F(BambooTest, AFingerPushesATubeIntoItsNeighbour) {
  openBamboo();
  ASSERT_FALSE(HasFatalFailure());
  input().setAcceleration({0, -1, 0});
  app->step(30);
  ASSERT_EQ(chimes(), 0);
  const eng::Vec2 at = onScreen(*find("Bamboo2"));
  input().touchDown(0, at);
  app->step(2);
  input().touchMove(0, at + eng::Vec2{-180, 0});
  app->step(20);
  input().touchUp(0);
  app->step(30);
  EXPECT_GT(chimes(), 0);
}

}  // namespace
}  // namespace calmora
