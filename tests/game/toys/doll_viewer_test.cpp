// The porcelain doll viewer played through the headless game: a finger's drag turns the doll.
#include "engine/scene/transform.h"
#include "game/toys/destruction/doll_viewer/doll_controller.h"
#include "toy_fixture.h"

namespace calmora {
namespace {

class DollViewerTest : public testing::ToyFixture {
 protected:
  DollController* dolls = nullptr;
  void play(eng::testing::ScreenSize screen = {}) {
    start(1, screen);
    ASSERT_NE(open("BUPBE"), nullptr);
    dolls = component<DollController>();
    ASSERT_NE(dolls, nullptr);
    app->step(2);
  }
  eng::Vec3 front() const { return dolls->itemSp()->forward(); }
};

TEST_F(DollViewerTest, DraggingSidewaysTurnsTheDollAboutItsPostAndDraggingUpTipsIt) {
  play();
  ASSERT_NE(find("Doll"), nullptr);
  const eng::Vec2 at = onScreen(*find("DollBody"));
  slide(at, at + eng::Vec2{200, 0}, 20);
  // Turned about the up axis only: its up stays up, its front swings round.
  EXPECT_NEAR(dolls->itemSp()->up().y, 1, 1e-3f);
  EXPECT_LT(front().z, 0.99f);
  EXPECT_GT(figures()["degrees"].get<int>(), 10);

  slide(at, at + eng::Vec2{0, 150}, 20);
  EXPECT_LT(dolls->itemSp()->up().y, 0.998f);  // tipped about the right axis
  EXPECT_NEAR(dolls->itemSp()->up().x, 0, 1e-3f);
  // A finger resting still turns nothing.
  const eng::Vec3 before = front();
  app->engine().scriptedInput().touchDown(0, at);
  app->runFor(0.5);
  app->engine().scriptedInput().touchUp(0);
  app->step(1);
  EXPECT_NEAR((front() - before).length(), 0, 1e-4f);
}

TEST_F(DollViewerTest, TheYawGainIsTheScreensWholeRatio) {
  // Height over width in whole numbers: 2400 / 1080 is 2, not 2.22; a wide window still turns.
  struct Case {
    int w, h, ratio;
  };
  for (Case c : {Case{1080, 2400, 2}, Case{1080, 1920, 1}, Case{1280, 720, 1}}) {
    play({c.w, c.h});
    EXPECT_EQ(dolls->ratio, c.ratio) << c.w << "x" << c.h;
    TearDown();
    SetUp();
  }
}

TEST_F(DollViewerTest, AnEarnedDollTakesTheStandFacingFront) {
  play();
  slide(onScreen(*find("DollBody")), onScreen(*find("DollBody")) + eng::Vec2{250, 0}, 20);
  ASSERT_TRUE(press("Design1"));
  ASSERT_TRUE(watchVideo());
  app->step(3);
  EXPECT_EQ(dolls->design(), 1);
  EXPECT_EQ(figures()["design"], 1);
  EXPECT_NEAR(front().z, 1, 1e-4f);  // the new doll starts facing the player again
  int shown = 0;
  for (eng::Transform* t : dolls->transform().children())
    if (t->gameObject().activeSelf()) ++shown;
  EXPECT_EQ(shown, 1);  // one doll on the stand
}

}  // namespace
}  // namespace calmora
