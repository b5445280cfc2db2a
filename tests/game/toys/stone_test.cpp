// Stone breaking played through the headless game: taps on the rock where the camera shows it,
// the next-rock button, and the treasure drawn for each rock.
#include "engine/physics3d/collider.h"
#include "engine/scene/transform.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/audio/vibration_controller.h"
#include "game/toys/destruction/stone_break/break_stone_controller.h"
#include "game/toys/destruction/stone_break/piece_of_rock.h"
#include "game/toys/destruction/stone_break/stone_break.h"
#include "toy_fixture.h"

#include <set>
#include <string>

namespace calmora {
namespace {

class StoneTest : public testing::ToyFixture {
 protected:
  void play() {
    start();
    ASSERT_TRUE(open("STONE"));
    c = component<BreakStoneController>();
    ASSERT_NE(c, nullptr);
    app->step(2);
  }
  StoneBreak* rock() { return c->rockSp ? c->rockSp->getComponent<StoneBreak>() : nullptr; }
  void tap() { tapObject(*find("Rock")); }
  // Taps until the rock is broken; the taps it took.
  int breakRock() {
    int taps = 0;
    while (!c->isComplete && taps < 40) {
      tap();
      ++taps;
    }
    return taps;
  }
  // What the treasure is: the name of its first part.
  std::string treasure() {
    eng::GameObject* t = c->itemSpawn.get();
    return t && !t->transform().children().empty() ? t->transform().children().front()->gameObject().name() : "";
  }
  int pulses() { return eng::service<VibrationController>()->pulses(); }

  BreakStoneController* c = nullptr;
};

TEST_F(StoneTest, EachTapFreesOneToFourStonesFrontFirstWithSoundBuzzAndMeterTillTheLastEndsTheRock) {
  play();
  StoneBreak* r = rock();
  ASSERT_NE(r, nullptr);
  const int stones = static_cast<int>(r->rigidBodys.size());
  int loose = 0, taps = 0;
  while (!c->isComplete) {
    const int buzzed = pulses();
    tap();
    ++taps;
    app->runFor(0.6);  // the freed stones land before the next tap
    const int now = r->looseCount();
    const int freed = now - loose;
    ASSERT_GE(freed, 1);
    ASSERT_LE(freed, 4);
    for (int i = 0; i < stones; ++i)  // the first `now` in list order, none after
      ASSERT_EQ(r->rigidBodys[static_cast<size_t>(i)]->getComponent<PieceOfRock>()->isDrop, i < now) << i;
    loose = now;
    if (now < stones) {
      EXPECT_EQ(pulses() - buzzed, 1) << "a tap that leaves stones knocks and buzzes";
      EXPECT_FALSE(find("BtnReset"));
    } else {
      EXPECT_EQ(pulses() - buzzed, 0) << "the last tap plays the win, not a knock";
    }
    ASSERT_LT(taps, 40);
  }
  EXPECT_GT(eng::service<CanvasProcessRelax>()->value(), 0);
  EXPECT_EQ(figures()["treasures"], 1);
  EXPECT_EQ(figures()["taps"], taps);
  EXPECT_TRUE(find("BtnReset"));

  // The treasure floats up to the display point and turns there; taps do nothing now.
  app->runFor(0.4);
  const eng::Vec3 shown = c->itemSpawn->transform().position();
  EXPECT_LT((shown - c->posShow->position()).length(), 1e-3f);
  const eng::Vec3 up = c->itemSpawn->transform().up();
  app->runFor(1);
  EXPECT_GT((c->itemSpawn->transform().up() - up).length(), 0.2f);
  const int buzzed = pulses();
  tapObject(*c->itemSpawn);
  EXPECT_EQ(figures()["taps"], taps);
  EXPECT_EQ(pulses(), buzzed);

  // The stones came to rest on the ground, turned solid there.
  app->runFor(2);
  for (const auto& b : r->rigidBodys) {
    EXPECT_FALSE(b->getComponent<eng::Collider>()->isTrigger());
    EXPECT_GT(b->transform().position().y, -1.2f) << "nothing falls through the ground";
  }
}

TEST_F(StoneTest, ARockWithFewerStonesLeftThanATapFreesLosesThemAllOnThatTap) {
  play();
  StoneBreak* r = rock();
  ASSERT_NE(r, nullptr);
  const int stones = static_cast<int>(r->rigidBodys.size());
  while (stones - r->looseCount() > 3) tap();
  ASSERT_FALSE(c->isComplete);
  r->minAmountDrop = 4;  // this tap frees four
  tap();
  EXPECT_EQ(r->looseCount(), static_cast<int>(r->rigidBodys.size()));
  EXPECT_TRUE(c->isComplete);
}

TEST_F(StoneTest, EveryTreasureShowsOnceBeforeAnyRepeatsAndEachNewRockCountsTowardTheQuota) {
  play();
  ASSERT_EQ(c->items.size(), 5u);
  std::set<std::string> seen{treasure()};
  for (int n = 1; n < 5; ++n) {
    breakRock();
    ASSERT_TRUE(c->isComplete);
    tapObject(*find("BtnReset"));
    EXPECT_FALSE(c->isComplete);
    EXPECT_EQ(hub()->countIntQuota, n) << "every rock after the first counts";
    seen.insert(treasure());
  }
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(figures()["rocks"], 4);
  breakRock();
  tapObject(*find("BtnReset"));
  EXPECT_FALSE(treasure().empty()) << "a new cycle starts when all have been shown";
}

TEST_F(StoneTest, APausedRockTakesNoTapAndEmptyListsServeNothingWithoutACrash) {
  play();
  hub()->isGamePause = true;
  tap();
  EXPECT_EQ(rock()->looseCount(), 0);
  hub()->isGamePause = false;

  c->items.clear();
  c->itemChosses.clear();
  c->InitRock(false);
  EXPECT_TRUE(c->rockSp);
  EXPECT_FALSE(c->itemSpawn);
  app->step(2);
  tap();
  EXPECT_GT(rock()->looseCount(), 0);
  c->rockPfs.clear();
  c->InitRock(false);
  EXPECT_FALSE(c->rockSp);
  app->step(2);
  EXPECT_FALSE(find("Rock"));
}

}  // namespace
}  // namespace calmora
