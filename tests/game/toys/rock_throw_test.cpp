// Stone skipping played through the headless game: flicks on the screen (1080 x 1920, so screen
// pixels are the swipe reader's reference pixels).
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/text_mesh.h"
#include "game/toys/destruction/rock_throw/rock_throw_controller.h"
#include "game/toys/destruction/rock_throw/rock_tr_controller.h"
#include "toy_fixture.h"

namespace calmora {
namespace {

class RockThrowTest : public testing::ToyFixture {
 protected:
  void play(int quota = 1000) {
    start();
    rc()->popupContinueDatas = {{"ROCKTHROW", quota, quota}};
    ASSERT_TRUE(open("ROCKTHROW"));
    toyC = eng::World::current()->findObjectsOfType<RockThrowController>().front();
    stone = toyC->rockTrController.get();
  }
  void flick(float length, float dx = 0) { slide({540, 700}, {540 + dx, 700 + length}, 8); }
  long long fig(const char* k) { return figures()[k].get<long long>(); }
  // Throws, waits for the next stone, and gives how many times that throw skipped.
  long long skipsOf(float length) {
    const long long before = fig("skips");
    flick(length);
    app->runFor(3.1);
    return fig("skips") - before;
  }
  bool popupShown() {
    auto* o = app->world().find("PopUpContinueToyVideo");
    return o && o->activeInHierarchy();
  }

  RockThrowController* toyC = nullptr;
  RockTrController* stone = nullptr;
};

TEST_F(RockThrowTest, TheFlickLengthSetsTheSkipsAndOnlyLongUpwardFlicksThrow) {
  play();
  flick(-300);
  flick(100);
  EXPECT_EQ(fig("throws"), 0) << "a downward flick and one of 100 throw nothing";
  EXPECT_EQ(skipsOf(150), 0) << "a short flick sinks at its first touch of the water";
  EXPECT_EQ(skipsOf(250), 2);
  EXPECT_EQ(skipsOf(400), 3);
  EXPECT_EQ(skipsOf(800), 3) << "counted as 500";
  EXPECT_EQ(fig("throws"), 4);
  // A second flick while the stone flies is ignored.
  flick(400);
  flick(400);
  EXPECT_EQ(fig("throws"), 5);
  // A press made during the throw and lifted once the next stone waits does not throw with a
  // stale start.
  app->input().touchDown(0, {540, 700});
  app->runFor(3.2);
  app->input().touchMove(0, {540, 1100});
  app->step(2);
  app->input().touchUp(0);
  app->step(2);
  EXPECT_EQ(fig("throws"), 5);
}

TEST_F(RockThrowTest, AStoneThroughTheBuoyScoresOnceKnocksItOverAndCountsTowardTheQuota) {
  play(2);
  // The buoy starts straight ahead: a long straight flick skips out to it.
  flick(420);
  app->runFor(2.5);
  EXPECT_EQ(fig("hits"), 1);
  EXPECT_EQ(toyC->txtScore->text, "1");
  EXPECT_TRUE(toyC->isFallBoaSs) << "knocked over";
  EXPECT_TRUE(stone->isPoint);
  app->runFor(0.6);
  EXPECT_FALSE(toyC->isFallBoaSs) << "standing again at the next stone";
  const float x = toyC->boa->localPosition().x;
  EXPECT_GE(x, -3);
  EXPECT_LE(x, 3);
  EXPECT_FALSE(popupShown());
  // Where the buoy stood up is drawn at random; put it ahead again for the second hit.
  toyC->boa->setLocalPosition({0, 0, 0});
  flick(420);
  app->runFor(3.1);
  EXPECT_EQ(fig("hits"), 2) << "one hit for each throw through it";
  EXPECT_TRUE(popupShown()) << "the second hit reaches the quota of 2";
}

}  // namespace
}  // namespace calmora
