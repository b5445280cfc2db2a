// The chalk board through the headless game: strokes stamped into the canvas without gaps, a
// finger sliding onto the sheet starting a new line where it enters, the tools on the ledge,
// the eraser and the stroke sound's rule.
#include "engine/render/texture2d.h"
#include "engine/scene/game_object.h"
#include "game/toys/common/picture_brush.h"
#include "toy_fixture.h"

namespace calmora {
namespace {

class ChalkboardTest : public testing::ToyFixture {
 protected:
  void play() {
    start();
    ASSERT_TRUE(open("CHALKBOARD"));
    app->runFor(0.3);
    brush = component<PictureBrush>();
    ASSERT_NE(brush, nullptr);
    centre = onScreen(*find("Sheet"));
  }
  int coverAt(eng::Vec2 screen) {
    eng::Vec2 px;
    if (!brush->canvasPoint(screen, px)) return -1;
    return brush->bgChange->getPixel(static_cast<int>(px.x), static_cast<int>(px.y)).a;
  }
  long long figure(const char* name) { return figures()[name].get<long long>(); }

  PictureBrush* brush = nullptr;
  eng::Vec2 centre;
};

TEST_F(ChalkboardTest, AFastStrokeLeavesNoGapAndTheEraserWipesIt) {
  play();
  const eng::Vec2 from = centre - eng::Vec2{300, 0}, to = centre + eng::Vec2{300, 0};
  slide(from, to, 3);  // two hundred pixels a frame
  for (int x = -280; x <= 280; x += 10) EXPECT_GT(coverAt(centre + eng::Vec2{static_cast<float>(x), 0}), 0) << x;
  EXPECT_EQ(coverAt(centre + eng::Vec2{0, 200}), 0);
  EXPECT_EQ(figure("strokes"), 1);
  tapObject(*find("Eraser"));
  EXPECT_TRUE(brush->gomma);
  EXPECT_EQ(figure("strokes"), 1) << "a tap on a tool draws nothing";
  for (int k = 0; k < 3; ++k) slide(from, to, 20);
  for (int x = -240; x <= 240; x += 40) EXPECT_EQ(coverAt(centre + eng::Vec2{static_cast<float>(x), 0}), 0) << x;
  EXPECT_EQ(figure("strokes"), 1) << "erasing is not a stroke";
}

TEST_F(ChalkboardTest, AFingerSlidingOntoTheSheetStartsANewLineWhereItEnters) {
  play();
  slide(centre + eng::Vec2{-200, 300}, centre + eng::Vec2{-200, 320}, 4);  // a short line up on the left
  auto& in = app->engine().scriptedInput();
  const eng::Vec2 outside{centre.x, 1900};  // above the board, under no interface
  in.touchDown(0, outside);
  app->step(2);
  in.touchMove(0, centre + eng::Vec2{200, -300});
  app->step(1);
  in.touchMove(0, centre + eng::Vec2{200, -320});
  app->step(1);
  in.touchUp(0);
  app->step(2);
  EXPECT_GT(coverAt(centre + eng::Vec2{200, -300}), 0);
  // Nothing on the way from the first line's end or from the board's edge.
  for (float t : {0.25f, 0.5f, 0.75f}) {
    EXPECT_EQ(coverAt(centre + eng::Vec2{-200 + 400 * t, 320 - 620 * t}), 0) << t;
    EXPECT_EQ(coverAt(eng::Vec2{centre.x + 200, 1500 - 800 * t}), 0) << t;
  }
  EXPECT_EQ(figure("strokes"), 2);
}

TEST_F(ChalkboardTest, ColoursTintTheChalkAndTheStrokeScratchesOnceAndAtSharpTurns) {
  play();
  tapObject(*find("Chalk3"));
  EXPECT_EQ(brush->numColore, 3);
  EXPECT_FALSE(brush->gomma);
  slide(centre, centre + eng::Vec2{0, 200}, 10);
  eng::Vec2 px;
  ASSERT_TRUE(brush->canvasPoint(centre + eng::Vec2{0, 100}, px));
  const eng::Rgba8 c = brush->bgChange->getPixel(static_cast<int>(px.x), static_cast<int>(px.y));
  EXPECT_GT(c.b, c.r) << "blue chalk";
  EXPECT_EQ(figure("turns"), 0) << "a straight stroke scratches once";
  auto& in = app->engine().scriptedInput();
  in.touchDown(0, centre);
  app->step(1);
  for (int k = 1; k <= 6; ++k) {
    in.touchMove(0, centre + eng::Vec2{k % 2 ? 60.0f : 0.0f, 20.0f * static_cast<float>(k)});
    app->step(1);
  }
  in.touchUp(0);
  app->step(2);
  EXPECT_GE(figure("turns"), 4) << "every zig and zag is sharper than 60 degrees";
}

}  // namespace
}  // namespace calmora
