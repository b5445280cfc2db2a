// The scratch cards through the headless game: strokes that follow a moving finger (not a
// resting one), long rubs kept in bounded strokes, the next button and the deck's order.
#include "engine/render/components/line_renderer.h"
#include "engine/scene/game_object.h"
#include "game/toys/chance/scratch_card/lucky_scratch.h"
#include "game/toys/chance/scratch_card/scratch_t.h"
#include "toy_fixture.h"

namespace calmora {
namespace {

// Scratches the deck's current card with scripted touches and counts the strokes and line points
// that result. play() opens the toy and keeps the foil's screen position, from which the touches
// are offset. card() asks the deck anew on each call, so after the next button it and points()
// refer to the newly dealt card. Moves are followed by a step, so that each finger position gets a
// frame of its own.
class ScratchCardTest : public testing::ToyFixture {
 protected:
  void play() {
    start();
    ASSERT_TRUE(open("SCRATCH"));
    app->runFor(0.3);
    deck = component<LuckyScratch>();
    ASSERT_NE(deck, nullptr);
    foil = onScreen(*find("Foil"));
  }
  eng::ScriptedInput& in() { return app->engine().scriptedInput(); }
  ScratchT* card() { return deck->current(); }
  int points(std::size_t stroke) {
    auto* l = card()->strokes().at(static_cast<int>(stroke));
    // No real count is -1, so a missing stroke fails the equality checks instead of being
    // dereferenced.
    return l ? l->positionCount() : -1;
  }
  long long figure(const char* name) { return figures()[name].get<long long>(); }

  LuckyScratch* deck = nullptr;
  eng::Vec2 foil;
};

TEST_F(ScratchCardTest, AStrokeGrowsOnlyWhileTheFingerMovesAndTheReleaseShowsNext) {
  play();
  EXPECT_EQ(find("ButtonNext"), nullptr);
  in().touchDown(0, foil);
  app->step(1);
  ASSERT_EQ(static_cast<std::size_t>(card()->strokes().inUse()), 1u);
  EXPECT_EQ(points(0), 2) << "a press leaves a dot";
  app->step(20);
  in().touchMove(0, foil + eng::Vec2{0.4f, 0});
  app->step(3);
  EXPECT_EQ(points(0), 2) << "a resting or trembling finger adds nothing";
  for (int k = 1; k <= 5; ++k) {
    in().touchMove(0, foil + eng::Vec2{30.0f * static_cast<float>(k), 10});
    app->step(1);
  }
  // Five moves of about 30 pixels, one a frame, add a point each to the two left by the press: 2 +
  // 5 = 7.
  EXPECT_EQ(points(0), 7);
  EXPECT_EQ(find("ButtonNext"), nullptr) << "not while the finger is down";
  in().touchUp(0);
  app->step(2);
  EXPECT_NE(find("ButtonNext"), nullptr);
  EXPECT_EQ(figure("strokes"), 1);
  // A tap: a new two-point stroke of its own.
  tapObject(*find("Foil"));
  ASSERT_EQ(static_cast<std::size_t>(card()->strokes().inUse()), 2u);
  EXPECT_EQ(points(1), 2);
}

TEST_F(ScratchCardTest, ALongRubCarriesOnInFreshStrokesOfBoundedLengthFromThoseMadeAtStart) {
  play();
  in().touchDown(0, foil);
  app->step(1);
  auto rub = [&](int from, int to) {
    for (int k = from; k < to; ++k) {
      // x sweeps -200 to 199: neighbouring moves differ by 37 pixels, or by 363 where the
      // remainder wraps, so none is small enough to be ignored as trembling.
      const float x = static_cast<float>((k * 37) % 400) - 200;
      in().touchMove(0, foil + eng::Vec2{x, static_cast<float>(k % 7) * 20 - 60});
      app->step(1);
    }
  };
  rub(0, 500);
  EXPECT_EQ(card()->strokes().inUse(), 4);
  EXPECT_EQ(card()->strokes().size(), ScratchT::kStrokes) << "no stroke made beyond those made at start";
  // The finger has not been lifted since the first 500 moves, so this is still the same rub.
  rub(500, 900);  // beyond them: the card makes more, and keeps them
  EXPECT_GT(card()->strokes().size(), ScratchT::kStrokes);
  in().touchUp(0);
  app->step(2);
  ASSERT_GE(static_cast<std::size_t>(card()->strokes().inUse()), 3u);
  for (std::size_t s = 0; s < static_cast<std::size_t>(card()->strokes().inUse()); ++s) EXPECT_LE(points(s), ScratchT::kStrokePoints);
  // One point for each move, 500 + 400, however many strokes they were split into.
  EXPECT_EQ(figure("points"), 900);
}

TEST_F(ScratchCardTest, NextClearsTheCardAndDealsTheNextRoundTheDeck) {
  play();
  slide(foil, foil + eng::Vec2{200, 0}, 10);
  // Kept because card() returns another card once the next button is pressed.
  ScratchT* first = card();
  ASSERT_EQ(static_cast<std::size_t>(first->strokes().inUse()), 1u);
  tapObject(*find("ButtonNext"));
  app->step(1);
  EXPECT_EQ(first->strokes().inUse(), 0);
  EXPECT_NE(card(), first);
  EXPECT_EQ(deck->i, 1);
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_EQ(find("ButtonNext"), nullptr) << "hidden, and the press on it scratched nothing";
  EXPECT_EQ(figure("strokes"), 1);
  for (int k = 0; k < 3; ++k) {
    // Each card has to be scratched first, since the button shows only after a stroke is released.
    slide(foil, foil + eng::Vec2{0, 100}, 5);
    tapObject(*find("ButtonNext"));
  }
  // One press above and three here make four steps, which end on 0 only if the deck's length
  // divides four; a deck of another length needs another loop count.
  EXPECT_EQ(deck->i, 0) << "after the last card comes the first";
  EXPECT_EQ(figure("cards"), 4);
}

}  // namespace
}  // namespace calmora
