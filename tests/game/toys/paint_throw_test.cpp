// Paint throwing played through the headless game: flicks on the screen (1080 x 1920, so screen
// pixels are the swipe reader's reference pixels) and the toy's buttons.
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/mesh_renderer.h"
#include "game/toys/destruction/paint_throw/paint_throw_controller.h"
#include "toy_fixture.h"

namespace calmora {
namespace {

class PaintThrowTest : public testing::ToyFixture {
 protected:
  void play() {
    start();
    ASSERT_TRUE(open("PAINT"));
    app->runFor(0.6);  // the first half second takes no throw
    toyC = eng::World::current()->findObjectsOfType<PaintThrowController>().front();
  }
  void flick(float length, float dx = 0) { slide({540, 500}, {540 + dx, 500 + length}, 8); }
  long long fig(const char* k) { return figures()[k].get<long long>(); }
  // A flick that lands, and the second until the next ball is served.
  void splash(float dx = 0) {
    flick(300, dx);
    app->runFor(1.6);
  }

  PaintThrowController* toyC = nullptr;
};

TEST_F(PaintThrowTest, AFlickSplashesTheBallsColourWhereItStrikesAndTheNextBallComesASecondLater) {
  play();
  flick(-300);
  flick(100);
  EXPECT_EQ(fig("throws"), 0) << "a downward flick and one of 100 throw nothing";
  const eng::Color colour = toyC->colorBall->color;
  flick(101, 250);
  EXPECT_EQ(fig("throws"), 1);
  flick(300);
  EXPECT_EQ(fig("throws"), 1) << "one ball at a time";
  app->runFor(0.6);
  ASSERT_EQ(fig("splashes"), 1);
  ASSERT_EQ(toyC->splashesShown(), 1);
  eng::MeshRenderer* first = nullptr;
  for (const auto& r : toyC->Splash)
    if (r->transform().position().y > -20) first = r.get();
  ASSERT_NE(first, nullptr);
  EXPECT_GT(first->transform().position().x, 0.5f) << "to the right, as the flick leaned";
  EXPECT_NEAR(first->transform().position().z, -0.1f, 1e-3f) << "on the wall";
  eng::Vec4 shown;
  ASSERT_TRUE(first->propertyBlock().getVector("_Color", shown));
  EXPECT_NEAR(shown.x, colour.r, 1e-4f);
  EXPECT_NEAR(shown.y, colour.g, 1e-4f);
  EXPECT_NEAR(shown.z, colour.b, 1e-4f);
  app->runFor(1.0);
  EXPECT_NEAR(toyC->ball->position().z, toyC->ballAt.z, 0.05f) << "the next ball waits on its stand";
  splash();
  EXPECT_EQ(fig("splashes"), 2);
}

TEST_F(PaintThrowTest, SplashesKeepTheirOrderAndTheOldestFadeOnceTheWallIsFull) {
  play();
  // As many splashes as a long play leaves, landing one after another.
  for (int i = 0; i < 60; ++i) {
    toyC->splashAt({static_cast<float>(i % 9) - 4, static_cast<float>(i % 5), 0});
    app->step(2);
  }
  int last = -1, drawn = 0;
  for (const auto& r : toyC->Splash) {
    if (r->transform().position().y < -20) continue;  // off the wall
    ++drawn;
    last = std::max(last, r->sortingOrder);
  }
  EXPECT_GT(drawn, PaintThrowController::kMaxSplashes) << "the oldest are still fading";
  EXPECT_EQ(last, 10 + 60) << "each splash drawn over the ones before it";
  app->runFor(1.2);
  EXPECT_EQ(toyC->splashesShown(), PaintThrowController::kMaxSplashes) << "the oldest have faded";
  ASSERT_TRUE(press("BtnClear"));
  app->step(2);
  EXPECT_EQ(toyC->splashesShown(), 0);
  EXPECT_EQ(fig("clears"), 1);
}

TEST_F(PaintThrowTest, TheWheelPicksTheColourAndThrowsWaitHalfASecondAfterThePanelCloses) {
  play();
  ASSERT_TRUE(press("BtnShowSelectColor"));
  EXPECT_NE(find("ColorPanel"), nullptr);
  // A finger that comes down and moves left of where it came down turns the wheel.
  app->input().touchDown(0, {540, 1000});
  app->step(2);
  for (int i = 0; i < 30; ++i) {
    app->input().touchMove(0, {500.0f - static_cast<float>(i), 1000});
    app->step(1);
  }
  app->input().touchUp(0);
  app->step(2);
  const eng::Color wheel = toyC->wheelColour();
  EXPECT_GT(toyC->ImgRotate->localEulerAngles().z, 50) << "30 frames at 200 degrees a second";
  EXPECT_NEAR(toyC->colorBall->color.r, wheel.r, 1e-4f);
  EXPECT_NEAR(toyC->colorBall->color.g, wheel.g, 1e-4f);
  flick(300);
  EXPECT_EQ(fig("throws"), 0) << "no throw while the panel is open";
  ASSERT_TRUE(press("BtnHideSelectColor"));
  EXPECT_EQ(find("ColorPanel"), nullptr);
  flick(300);
  EXPECT_EQ(fig("throws"), 0) << "nor in the half second after it closes";
  app->runFor(0.5);
  flick(300);
  EXPECT_EQ(fig("throws"), 1);
  // The wall button swaps the plaster for the bricks and back.
  ASSERT_NE(find("WallPlaster"), nullptr);
  ASSERT_TRUE(press("BtnWall"));
  EXPECT_EQ(find("WallPlaster"), nullptr);
  EXPECT_NE(find("WallBricks"), nullptr);
  ASSERT_TRUE(press("BtnWall"));
  EXPECT_NE(find("WallPlaster"), nullptr);
}

}  // namespace
}  // namespace calmora
