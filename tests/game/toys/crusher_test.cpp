// The crusher played through the headless game: an item dropped onto the rollers, its breaks
// and the feeding of its fragments, and a new pick in the middle of it all.
#include "engine/physics3d/collider.h"
#include "engine/scene/transform.h"
#include "game/app/play/design_picker.h"
#include "game/toys/common/mesh_destroy.h"
#include "game/toys/destruction/crusher/crusher_controller.h"
#include "game/toys/destruction/crusher/item_crusher.h"
#include "toy_fixture.h"

namespace calmora {
namespace {

// Follows an item from the pick through its touch on the rollers, its timed breaks and the feeding
// back of its fragments. The tests wait on two separate signals: isBreak turns true at the first
// touch, while the "breaks" figure rises only when the item is really cut. fedBack() then counts
// the fragments returned. play() ends with the free item already picked, so the test of the drop
// button opens the toy itself.
class CrusherTest : public testing::ToyFixture {
 protected:
  void play() {
    start();
    ASSERT_TRUE(open("NGHIENMAY"));
    c = component<CrusherController>();
    ASSERT_NE(c, nullptr);
    // Time for an item to turn up by itself, so the check below shows that none does.
    app->runFor(0.5);
    EXPECT_EQ(c->models.current(), nullptr) << "nothing until a pick";
    ASSERT_TRUE(press("Design0"));
    app->step(2);
  }
  // The whole item counts as one part, and no item at all as 0.
  int parts() {
    eng::GameObject* item = c->models.current();
    return item ? static_cast<int>(item->getComponentsInChildren<MeshDestroy>().size()) : 0;
  }
  CrusherController* c = nullptr;
};

TEST_F(CrusherTest, TheItemBreaksOneToTwoSecondsAfterItsFirstTouchAndItsFragmentsAreFedBackOneByOne) {
  play();
  ASSERT_TRUE(app->runUntil([&] { return c->isBreak; }, 200)) << "it lands on the rollers";
  EXPECT_EQ(parts(), 1);
  // Stops just short of the one second that must pass between touch and break, so an early break
  // is caught.
  app->runFor(0.95);
  EXPECT_EQ(figures()["breaks"], 0) << "not before a second";
  EXPECT_EQ(parts(), 1);
  ASSERT_TRUE(app->runUntil([&] { return figures()["breaks"] == 1; }, 70)) << "by two seconds";
  const int fragments = parts();
  EXPECT_GE(fragments, 2);
  app->runFor(0.55);
  EXPECT_EQ(c->fedBack(), 1) << "the first comes back half a second after the break";
  const eng::Vec3 spawn = c->posSpawn->position();
  for (const auto& m : c->meshDestroys) EXPECT_TRUE(m);
  // The first fragment is back already, so the others need one interval fewer than there are
  // fragments: four would take three times timeSpawn. The extra 0.05 s is slack.
  app->runFor(c->timeSpawn * (fragments - 1) + 0.05);
  EXPECT_EQ(c->fedBack(), fragments);
  // A fragment's collider is a trigger while it is being fed back, and it must be solid again by
  // the end or it would pass through the rollers.
  for (const auto& m : c->meshDestroys) EXPECT_FALSE(m->getComponent<eng::Collider>()->isTrigger()) << "solid again";
  (void)spawn;
}

TEST_F(CrusherTest, TheDropButtonDropsTheFreeItemFirstThenTheLastPickAfreshAgain) {
  start();
  ASSERT_TRUE(open("NGHIENMAY"));
  c = component<CrusherController>();
  app->runFor(0.5);
  ASSERT_EQ(c->models.current(), nullptr);
  tapObject(*find("BtnDrop"));
  app->step(2);
  // Kept only to compare with the copy that the second drop brings.
  eng::GameObject* first = c->models.current();
  ASSERT_NE(first, nullptr) << "the free item, as if picked";
  EXPECT_EQ(component<DesignPicker>()->selected(), 0);
  ASSERT_TRUE(app->runUntil([&] { return figures()["breaks"] == 1; }, 300));
  tapObject(*find("BtnDrop"));
  app->step(2);
  EXPECT_NE(c->models.current(), first) << "a fresh copy";
  EXPECT_FALSE(c->isBreak);
  EXPECT_EQ(parts(), 1) << "the old fragments went with the old copy";
}

TEST_F(CrusherTest, TheGemBreaksTwiceAndAPickDuringTheFeedingClearsIt) {
  play();
  ASSERT_TRUE(press("Design2"));
  ASSERT_TRUE(watchVideo());
  app->step(3);
  ASSERT_TRUE(app->runUntil([&] { return c->isBreak; }, 200));
  ItemCrusher* gem = c->models.currentComponent<ItemCrusher>();
  ASSERT_TRUE(gem == nullptr || gem->countBreak == 2);
  ASSERT_TRUE(app->runUntil([&] { return figures()["breaks"] == 2; }, 300));
  // parts() counts what is on the item now, so more than two shows that the second break cut
  // fragments and not a whole gem.
  EXPECT_GT(parts(), 2) << "the second break cut the first one's fragments";
  ASSERT_TRUE(app->runUntil([&] { return c->fedBack() >= 1; }, 120));
  // A second touch starts nothing more; a pick clears the fragments and serves a fresh item.
  c->BreakModel(1, {});
  ASSERT_TRUE(press("Design0"));
  app->step(3);
  EXPECT_FALSE(c->isBreak);
  EXPECT_EQ(parts(), 1);
  // Read after the pick, so only feeding that goes on would change it. The fresh item cannot add
  // to it in the next half second, as it breaks no sooner than a second after its touch.
  const int fed = c->fedBack();
  app->runFor(0.5);
  EXPECT_EQ(c->fedBack(), fed) << "the old feeding stopped";
}

}  // namespace
}  // namespace calmora
