// The cup shuffle played through the headless game: cups tapped where the camera shows them,
// the shuffle's hooks reached only through its clips' events.
#include "engine/anim/animator.h"
#include "game/toys/chance/swap_cup/swap_cup.h"
#include "game/toys/chance/swap_cup/swap_cup_clips.h"
#include "toy_fixture.h"

#include <string>

namespace calmora {
namespace {

// Drives the cup shuffle from the player's side: it opens the toy, lets the animation clip of the
// current level run out, taps cups and buttons, then reads back figures, the label and which
// objects can still be found. The clip is the clock for everything, since its events count the
// swaps and decide when a cup may be chosen, so a test has to call finishShuffle() before a tap on
// a cup can count. In these tests the ball is under Cup2 at every level, which makes Cup2 the
// right choice and Cup a wrong one.
class SwapCupTest : public testing::ToyFixture {
 protected:
  // The base set-up comes first because start() and open() rely on the fixture. A fatal failure
  // here keeps the test body from running, so the tests can use game without checking it.
  void SetUp() override {
    ToyFixture::SetUp();
    start();
    ASSERT_TRUE(open("SWAPCUP"));
    game = component<SwapCup>();
    ASSERT_NE(game, nullptr);
  }
  eng::AnimationClip& clip(int level) { return *game->swapCup[static_cast<std::size_t>(level)]; }
  // Counts by adding the result of each comparison, 1 for a matching event and 0 otherwise.
  int events(int level, const std::string& name) {
    int n = 0;
    for (const auto& e : clip(level).events()) n += e.function == name;
    return n;
  }
  // Runs the current shuffle to its end.
  void finishShuffle() { app->runFor(clip(game->index).length() + 0.1); }
  int figure(const char* key) { return figures()[key].get<int>(); }
  std::string label() { return game->level->text; }

  SwapCup* game = nullptr;
};

TEST_F(SwapCupTest, TheClipsEventsSoundEverySwapAndOnlyItsEndLetsACupBeChosen) {
  for (int level = 0; level < SwapCup::kLevels; ++level) {
    EXPECT_EQ(events(level, "DisableCol"), 1);
    EXPECT_EQ(events(level, "EnableCol"), 1);
    EXPECT_EQ(events(level, "SoundSwap"), swap_cup_clips::swapsOf(level)) << "harder every level";
  }
  EXPECT_TRUE(game->anim->isInState(clip(0).name));
  EXPECT_EQ(label(), "Level: 1");
  // Proves the shuffle is still under way; had all its swaps been sounded already, the tap on Cup1
  // would no longer test the locked cups.
  const int early = figure("swaps");
  ASSERT_LT(early, events(0, "SoundSwap"));
  tapObject(*find("Cup1"));  // still shuffling: the cups take no finger
  EXPECT_NE(find("Cup1"), nullptr);
  EXPECT_EQ(figure("missed"), 0);

  hub()->isGamePause = true;  // a popup holds the shuffle
  const float held = game->anim->stateTime();
  // Waits a whole clip length, so a shuffle that ignored the pause would show a changed state
  // time.
  app->runFor(clip(0).length());
  EXPECT_FLOAT_EQ(game->anim->stateTime(), held);
  hub()->isGamePause = false;

  finishShuffle();
  EXPECT_EQ(figure("swaps"), events(0, "SoundSwap"));
  tapObject(*find("Cup2"));
  EXPECT_EQ(find("Cup2"), nullptr) << "the tapped cup is lifted away";
  EXPECT_EQ(figure("found"), 1);
}

TEST_F(SwapCupTest, AWrongCupShowsTheBallAndRetryReplaysTheSameShuffle) {
  finishShuffle();
  tapObject(*find("Cup"));
  EXPECT_EQ(find("Cup"), nullptr);
  EXPECT_EQ(find("Cup2"), nullptr) << "the ball's cup is lifted to show it";
  EXPECT_NE(find("Ball"), nullptr);
  EXPECT_NE(find("BtnRetry"), nullptr);
  EXPECT_EQ(find("BtnNext"), nullptr);
  EXPECT_EQ(game->index, 0);

  tapObject(*find("BtnRetry"));
  EXPECT_EQ(find("BtnRetry"), nullptr) << "the shuffle's first event hides the buttons";
  EXPECT_NE(find("Cup"), nullptr);
  EXPECT_NE(find("Cup2"), nullptr);
  EXPECT_TRUE(game->anim->isInState(clip(0).name));
  EXPECT_EQ(label(), "Level: 1");
  finishShuffle();
  // The swaps figure adds up across replays, so the same clip played twice gives double its event
  // count.
  EXPECT_EQ(figure("swaps"), 2 * events(0, "SoundSwap"));
}

TEST_F(SwapCupTest, FindingTheBallGoesOnToTheNextLevelAndTheFifthLeadsBackToTheFirst) {
  // One round more than there are levels, to cover the wrap: in round kLevels the index returns to
  // 0, and the extra round must show "Level: 1" again.
  for (int level = 1; level <= SwapCup::kLevels + 1; ++level) {
    SCOPED_TRACE(level);
    EXPECT_EQ(label(), "Level: " + std::to_string((level - 1) % SwapCup::kLevels + 1));
    finishShuffle();
    tapObject(*find("Cup2"));
    ASSERT_NE(find("BtnNext"), nullptr);
    EXPECT_EQ(find("BtnRetry"), nullptr);
    tapObject(*find("Cup"));  // the choice is made: the other cups stay down
    EXPECT_NE(find("Cup"), nullptr);
    // The index moves on with this tap, and the next round's finishShuffle() takes its clip length
    // from it.
    tapObject(*find("BtnNext"));
    EXPECT_EQ(game->index, level % SwapCup::kLevels);
    EXPECT_TRUE(game->anim->isInState(clip(game->index).name));
  }
  EXPECT_EQ(figure("found"), SwapCup::kLevels + 1);
  // The extra tap on Cup in each round must not count as a miss either.
  EXPECT_EQ(figure("missed"), 0);
}

}  // namespace
}  // namespace calmora
