// The popcorn played through its buttons: handfuls of kernels clink into the pot, the cook button
// shows from the fourth, the add button goes after the thirty-first; cooking throws popped corn
// out for 3 s and heaps the pot; "Again" counts a use and empties everything, the heap included.
#include "engine/anim/animator.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/toys/food/popcorn/cook_corn.h"
#include "game/toys/food/popcorn/popcorn.h"
#include "tests/game/toys/toy_fixture.h"

namespace calmora {
namespace {

class PopcornTest : public testing::ToyFixture {
 protected:
  void openPot() {
    start();
    ASSERT_NE(open("POPCORN"), nullptr);
    app->step(2);
    corn = component<Popcorn>();
    cook = component<CookCorn>();
    ASSERT_NE(corn, nullptr);
    ASSERT_NE(cook, nullptr);
  }
  bool shown(const char* name) { return find(name) != nullptr; }
  // Taps the button where it shows; false when it is not there to tap.
  bool tap(const char* name) {
    eng::GameObject* b = find(name);
    if (!b) return false;
    tapObject(*b);
    return true;
  }
  int fig(const char* name) { return static_cast<int>(figures().value(name, 0LL)); }
  bool fullShown() {
    for (auto& p : cook->popcorn)
      if (p && p->activeInHierarchy()) return true;
    return false;
  }

  Popcorn* corn = nullptr;
  CookCorn* cook = nullptr;
};

TEST_F(PopcornTest, HandfulsClinkIntoThePotAndTheCookButtonShowsFromTheFourth) {
  openPot();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(shown("BtnAdd"));
  EXPECT_FALSE(shown("BtnCook"));
  EXPECT_FALSE(shown("BtnReset"));
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(tap("BtnAdd"));
    app->runFor(1.5);
  }
  EXPECT_FALSE(shown("BtnCook"));
  EXPECT_EQ(fig("kernels"), 30);  // every kernel reached the pot and is gone
  EXPECT_EQ(corn->kernelsFalling(), 0);
  EXPECT_GT(eng::service<CanvasProcessRelax>()->value(), 0);
  ASSERT_TRUE(tap("BtnAdd"));
  EXPECT_TRUE(shown("BtnCook"));

  // A press while a handful is still dropping starts the ten again: those dropped + 10, not 20.
  app->runFor(2);
  const int before = fig("kernels");
  ASSERT_TRUE(tap("BtnAdd"));
  app->step(2);
  const int dropped = Popcorn::kPerHandful - corn->timeSp;
  ASSERT_GT(dropped, 0);
  ASSERT_LT(dropped, Popcorn::kPerHandful);
  ASSERT_TRUE(tap("BtnAdd"));
  app->runFor(2);
  EXPECT_EQ(fig("kernels") - before, dropped + Popcorn::kPerHandful);
}

TEST_F(PopcornTest, TheThirtyFirstHandfulIsTheLastUntilTheNextBatch) {
  openPot();
  ASSERT_FALSE(HasFatalFailure());
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(tap("BtnAdd")) << i;
  app->step();
  EXPECT_TRUE(shown("BtnAdd"));
  ASSERT_TRUE(tap("BtnAdd"));
  app->step();
  EXPECT_FALSE(shown("BtnAdd"));
  EXPECT_FALSE(tap("BtnAdd"));
  EXPECT_EQ(fig("handfuls"), 31);
}

TEST_F(PopcornTest, CookingThrowsCornOutForThreeSecondsThenTheResetEmptiesThePotHeapAndAll) {
  openPot();
  ASSERT_FALSE(HasFatalFailure());
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(tap("BtnAdd"));
  app->runFor(1);
  ASSERT_TRUE(tap("BtnCook"));
  app->step();
  EXPECT_FALSE(shown("BtnCook"));
  EXPECT_FALSE(shown("BtnAdd"));
  ASSERT_TRUE(app->runUntil([this] { return cook->popcornX; }, 120));
  const int first = fig("popped");

  // One piece a frame while it pops; a popup holds the pot.
  app->step(30);
  EXPECT_EQ(fig("popped") - first, 30);
  hub()->isGamePause = true;
  app->step(60);
  EXPECT_EQ(fig("popped") - first, 30);
  EXPECT_EQ(component<eng::Animator>()->speed, 0);
  hub()->isGamePause = false;
  ASSERT_TRUE(app->runUntil([this] { return !cook->popcornX; }, 400));
  EXPECT_NEAR(fig("popped") - first, 180, 3);  // 3 s at 60 frames a second
  EXPECT_FALSE(fullShown());
  EXPECT_FALSE(shown("BtnReset"));

  ASSERT_TRUE(app->runUntil([this] { return shown("BtnReset"); }, 240));
  EXPECT_TRUE(fullShown());
  EXPECT_EQ(fig("batches"), 1);
  EXPECT_GT(cook->pops(), 150);

  const int uses = hub()->countIntQuota;
  ASSERT_TRUE(tap("BtnReset"));
  app->step();
  EXPECT_EQ(hub()->countIntQuota, uses + 1);
  EXPECT_EQ(cook->pops(), 0);
  EXPECT_FALSE(fullShown());  // the next batch starts from an empty pot
  EXPECT_TRUE(shown("BtnAdd"));
  EXPECT_FALSE(shown("BtnReset"));
  EXPECT_EQ(corn->corns, 0);
  // A fresh batch needs four handfuls again.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(tap("BtnAdd"));
  EXPECT_FALSE(shown("BtnCook"));
}

}  // namespace
}  // namespace calmora
