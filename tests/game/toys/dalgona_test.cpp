// The dalgona candy through the headless game: a finger tracing the star's outline draws the
// needle's line and scrapes every piece it passes; the last piece lets the star drop out, and a
// fresh candy follows. A resting finger adds no line point but still scrapes under it.
#include "engine/render/components/line_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/toys/food/dalgona/tach_keo_controller.h"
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
    cell = component<CandyCell>();
    ASSERT_NE(cell, nullptr);
  }
  eng::Vec2 crack(int i) { return onScreen(*find("Crack" + std::to_string(i))); }
  long long figure(const char* name) { return figures()[name].get<long long>(); }

  TachKeoController* ctl = nullptr;
  CandyCell* cell = nullptr;
};

TEST_F(DalgonaTest, TracingTheWholeOutlineLetsTheStarDropAndAFreshCandyFollows) {
  play();
  auto& in = app->engine().scriptedInput();
  const eng::Vec2 first = crack(0);
  std::vector<eng::Vec2> path;
  for (int i = 0; i < 48; ++i) path.push_back(crack(i));
  in.touchDown(0, first);
  app->step(2);
  ASSERT_TRUE(ctl->isPaint) << "a finger on the shape starts the needle";
  app->step(10);
  const int resting = ctl->line->positionCount();
  EXPECT_EQ(resting, 1) << "a resting finger adds no point";
  EXPECT_EQ(figure("scraped"), 1) << "but scrapes the piece under it";
  // Round the outline, and round again for what overlapping pieces hid on the first pass (the
  // ray meets one piece a frame).
  for (int i = 1; i < 96; ++i) {
    in.touchMove(0, path[static_cast<std::size_t>(i % 48)]);
    app->step(1);
  }
  EXPECT_GT(ctl->line->positionCount(), 40);
  EXPECT_EQ(figure("scraped"), 48);
  in.touchUp(0);
  app->step(2);
  EXPECT_TRUE(cell->loose);
  const float y = cell->transform().position().y;
  app->runFor(1);
  EXPECT_LT(cell->transform().position().y, y - 1) << "the loose star falls out";
  app->runFor(1.2);
  EXPECT_FALSE(cell->loose);
  EXPECT_EQ(cell->colliders.size(), 48u);
  EXPECT_EQ(figure("candies"), 1);
  EXPECT_TRUE(ctl->lines.empty());
}

TEST_F(DalgonaTest, LeavingTheShapeAndComingBackStartsANewLine) {
  play();
  const eng::Vec2 inside = onScreen(*find("ShapeBody"));
  slide(inside, inside + eng::Vec2{0, 800}, 10);  // out past the candy's edge
  slide(inside + eng::Vec2{0, 800}, inside, 10);  // and back in
  EXPECT_EQ(figure("lines"), 2);
}

}  // namespace
}  // namespace calmora
