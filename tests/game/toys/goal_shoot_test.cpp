// The penalty kick played through the headless game: swipes on the screen (1080 x 1920, so
// screen pixels are the swipe reader's reference pixels).
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/text_mesh.h"
#include "game/toys/throwing/goal_shoot/goal_shoot.h"
#include "toy_fixture.h"

#include <cstdio>

namespace calmora {
namespace {

class GoalShootTest : public testing::ToyFixture {
 protected:
  void play(int quota = 1000) {
    start();
    rc()->popupContinueDatas = {{"GOALSHOOT", quota, quota}};
    ASSERT_TRUE(open("GOALSHOOT"));
    app->runFor(0.6);  // the first half second takes no kick
    toyC = eng::World::current()->findObjectsOfType<GoalShoot>().front();
  }
  void flick(float length, float dx = 0) { slide({540, 900}, {540 + dx, 900 + length}, 8); }
  long long kicks() { return figures()["kicks"].get<long long>(); }
  long long goals() { return figures()["goals"].get<long long>(); }
  bool popupShown() {
    auto* o = app->world().find("PopUpContinueToyVideo");
    return o && o->activeInHierarchy();
  }

  GoalShoot* toyC = nullptr;
};

TEST_F(GoalShootTest, AKickIntoTheGoalScoresOnceAndCountsTowardTheQuota) {
  play(2);
  flick(-300);
  flick(100);
  EXPECT_EQ(kicks(), 0) << "a downward swipe and one of 100 kick nothing";
  flick(340);
  EXPECT_EQ(kicks(), 1);
  flick(340);
  EXPECT_EQ(kicks(), 1) << "a second swipe within half a second is ignored";
  app->runFor(2.5);
  EXPECT_EQ(goals(), 1) << "into the net, and once however it rolls about there";
  EXPECT_EQ(toyC->showPoint->text, "1");
  EXPECT_FALSE(popupShown());
  flick(480);  // over the bar
  app->runFor(2.5);
  EXPECT_EQ(goals(), 1);
  flick(360);
  app->runFor(2.5);
  EXPECT_EQ(goals(), 2);
  EXPECT_TRUE(popupShown()) << "the second goal reaches the quota of 2";
  const long long before = kicks();
  flick(340);
  EXPECT_EQ(kicks(), before) << "no kick while the popup is up";
}

}  // namespace
}  // namespace calmora
