// The bottle flip played through the headless game: swipes on the screen (1080 x 1920, so screen
// pixels are the swipe reader's reference pixels).
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/text_mesh.h"
#include "game/toys/throwing/bottle_flip/bottle.h"
#include "toy_fixture.h"

namespace calmora {
namespace {

// Checks which swipes launch a bottle, when the next one stands ready and how the continue popup
// blocks play. Each test calls play() first, which sets the popup quota, opens the toy and keeps
// its Bottle component; flick() then swipes, and the results are read from the toy's figures and
// from the bodies themselves.
class BottleFlipTest : public testing::ToyFixture {
 protected:
  // Opens the toy; the continue popup comes after `quota` counted spawns.
  void play(int quota = 1000) {
    start();
    // The quota goes in before open(), so the toy starts with it; the default of 1000 keeps the
    // popup out of a test that spawns only a few bottles.
    rc()->popupContinueDatas = {{"BOTTLEFLIP", quota, quota}};
    ASSERT_TRUE(open("BOTTLEFLIP"));
    app->step(2);
    bottle = eng::World::current()->findObjectsOfType<Bottle>().front();
  }
  // Screen y grows upward here: flick(300) ends at y 1200, flick(-300) at y 600, and dx slants the
  // swipe.
  void flick(float length, float dx = 0) { slide({540, 900}, {540 + dx, 900 + length}, 8); }
  long long flips() { return figures()["flips"].get<long long>(); }
  long long bottles() { return figures()["bottles"].get<long long>(); }
  bool popupShown() {
    auto* o = app->world().find("PopUpContinueToyVideo");
    return o && o->activeInHierarchy();
  }

  Bottle* bottle = nullptr;
};

TEST_F(BottleFlipTest, EveryLaunchScoresAndTumblesOffAndANewBottleStandsTwoSecondsLater) {
  play();
  app->runFor(0.5);  // no input in the first half second
  flick(-300);
  flick(100);
  EXPECT_EQ(flips(), 0) << "a downward swipe and one of 100 launch nothing";
  // Kept from before the launch, so the height and spin below belong to the launched bottle,
  // whatever cone refers to later.
  eng::Rigidbody* flying = bottle->cone.get();
  ASSERT_NE(flying, nullptr);
  const float startY = flying->position().y;
  flick(300, 60);
  EXPECT_EQ(flips(), 1);
  EXPECT_EQ(bottle->showPoint->text, "1");
  app->runFor(0.3);
  EXPECT_GT(flying->position().y, startY + 0.5f) << "it flies";
  EXPECT_GT(flying->angularVelocity().length(), 1) << "with a tumble";
  flick(300);
  EXPECT_EQ(flips(), 1) << "no second launch while it is in the air";
  // With the 0.3 s above this makes 2.1 s, just past the 2 s wait.
  app->runFor(1.8);
  EXPECT_EQ(bottles(), 2) << "the next bottle 2 s after the launch";
  ASSERT_NE(bottle->cone.get(), nullptr);
  EXPECT_NEAR(bottle->cone->position().y, startY, 0.1f) << "standing on its coaster";
  flick(300);
  EXPECT_EQ(flips(), 2) << "every launch scores, wherever the last one landed";
}

TEST_F(BottleFlipTest, SpawnsAfterTheFirstCountTowardTheQuotaAndAPopupStopsLaunches) {
  play(2);
  app->runFor(0.5);
  flick(300);
  app->runFor(2.1);
  EXPECT_FALSE(popupShown()) << "the first bottle and the second make one counted spawn";
  flick(300);
  app->runFor(2.1);
  ASSERT_TRUE(popupShown()) << "the third bottle reaches the quota of 2";
  const long long before = flips();
  flick(300);
  app->runFor(0.5);
  EXPECT_EQ(flips(), before) << "no launch while the popup is up";
}

}  // namespace
}  // namespace calmora
