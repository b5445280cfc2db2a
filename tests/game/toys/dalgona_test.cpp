// The dalgona candy through the headless game: a finger tracing the star's outline draws the
// needle's line and scrapes every piece it passes; a chunk of the candy whose stretch of outline
// is gone breaks off at once, the others holding; with all five gone the star is out and a fresh
// candy follows. A resting finger adds no line point but still scrapes under it.
#include "engine/render/components/line_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/toys/food/dalgona/candy_reset.h"
#include "game/toys/food/dalgona/tach_keo_controller.h"
#include "tests/support/heap_watch.h"
#include "toy_fixture.h"

#include <string>

namespace calmora {
namespace {

class DalgonaTest : public testing::ToyFixture {
 protected:
  void play() {
    start();
    ASSERT_TRUE(open("DALGONA"));
    app->runFor(0.3);
    ctl = component<TachKeoController>();
    ASSERT_NE(ctl, nullptr);
    for (int i = 0; i < 5; ++i) cells[i] = find("Cell" + std::to_string(i))->getComponent<CandyCell>();
    for (int i = 0; i < 48; ++i) pieces[i] = onScreen(*find("Crack" + std::to_string(i)));  // before any hides
  }
  eng::Vec2 crack(int i) { return pieces[i]; }
  long long figure(const char* name) { return figures()[name].get<long long>(); }
  // Drags the finger along the outline from piece `from` up to piece `to` (not wrapping), one
  // piece a frame, twice over for what the ray missed on the first pass.
  void trace(int from, int to) {
    auto& in = app->engine().scriptedInput();
    for (int pass = 0; pass < 2; ++pass)
      for (int i = from; i <= to; ++i) {
        in.touchMove(0, crack(i));
        app->step(1);
      }
  }

  TachKeoController* ctl = nullptr;
  CandyCell* cells[5] = {};
  eng::Vec2 pieces[48];
};

TEST_F(DalgonaTest, AChunkBreaksOffWhenItsStretchIsScrapedAndTheStarIsOutWhenAllAre) {
  play();
  auto& in = app->engine().scriptedInput();
  in.touchDown(0, crack(0));
  app->step(2);
  ASSERT_TRUE(ctl->isPaint) << "a finger on the candy starts the needle";
  app->step(10);
  EXPECT_EQ(ctl->line->positionCount(), 1) << "a resting finger adds no point";
  EXPECT_EQ(figure("scraped"), 1) << "but scrapes the piece under it";
  EXPECT_TRUE(find("Split0")) << "and leaves a crack there";

  // The first notch (pieces 0..9) holds chunk 0 alone.
  trace(1, 9);
  EXPECT_GT(ctl->line->positionCount(), 5);
  app->step(1);
  EXPECT_TRUE(cells[0]->loose) << "its last piece gone, it breaks off at once";
  for (int c = 1; c < 5; ++c) EXPECT_FALSE(cells[c]->loose) << "the others hold: " << c;
  EXPECT_EQ(figure("cells"), 1);
  const float y = cells[0]->transform().position().y;
  app->runFor(0.5);
  EXPECT_LT(cells[0]->transform().position().y, y - 0.3f) << "the loose chunk falls out";
  EXPECT_NEAR(cells[1]->transform().position().y, 0, 1e-4f) << "its neighbour stays";

  trace(10, 47);
  in.touchMove(0, crack(0));
  app->step(2);
  EXPECT_EQ(figure("scraped"), 48);
  for (int c = 0; c < 5; ++c) EXPECT_TRUE(cells[c]->loose) << c;
  EXPECT_EQ(figure("shapes"), 1) << "the star is out";
  in.touchUp(0);
  app->runFor(2.2);
  EXPECT_EQ(figure("candies"), 1);
  for (int c = 0; c < 5; ++c) {
    EXPECT_FALSE(cells[c]->loose);
    EXPECT_NEAR(cells[c]->transform().position().y, 0, 1e-4f) << "back in its place";
  }
  EXPECT_EQ(cells[0]->colliders.size(), 10u);
  EXPECT_EQ(ctl->linesShown(), 0);
  EXPECT_FALSE(find("Split0")) << "the cracks go with the old candy";
}

TEST_F(DalgonaTest, LeavingTheCandyAndComingBackStartsANewLineAndTracingAllocatesNothing) {
  play();
  const eng::Vec2 inside = onScreen(*find("Shape"));
  slide(inside, inside + eng::Vec2{0, 900}, 10);  // out past the candy's edge
  slide(inside + eng::Vec2{0, 900}, inside, 10);  // and back in
  EXPECT_EQ(figure("lines"), 2);
  EXPECT_EQ(ctl->linesShown(), 2);

  // Many long traces, more than the lines made at start: the oldest are taken back.
  auto& in = app->engine().scriptedInput();
  app->step(1);
  testing::HeapWatch watch;
  for (int n = 0; n < 30; ++n) {
    in.touchDown(0, inside);
    app->step(1);
    for (int i = 0; i < 40; ++i) {
      in.touchMove(0, inside + eng::Vec2{static_cast<float>(i % 20) * 6, static_cast<float>(i / 20) * 6});
      app->step(1);
    }
    in.touchUp(0);
    app->step(1);
  }
  EXPECT_EQ(watch.allocations(), 0);
  EXPECT_EQ(ctl->linesShown(), TachKeoController::kLines);
}

}  // namespace
}  // namespace calmora
