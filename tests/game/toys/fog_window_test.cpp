// The fogged window through the headless game: the glass starts misted all over, a wipe clears
// it along the finger's whole way, and a finger sliding onto the glass starts where it enters.
#include "engine/render/texture2d.h"
#include "game/toys/common/picture_brush.h"
#include "toy_fixture.h"

namespace calmora {
namespace {

class FogWindowTest : public testing::ToyFixture {};

TEST_F(FogWindowTest, AWipeClearsTheMistAlongItsWholeWayAndNowhereElse) {
  start();
  ASSERT_TRUE(open("FOGWINDOW"));
  app->runFor(0.3);
  auto* brush = component<PictureBrush>();
  ASSERT_NE(brush, nullptr);
  const eng::Vec2 centre = onScreen(*find("Sheet"));
  auto fogAt = [&](eng::Vec2 screen) {
    eng::Vec2 px;
    EXPECT_TRUE(brush->canvasPoint(screen, px));
    return static_cast<int>(brush->bgChange->getPixel(static_cast<int>(px.x), static_cast<int>(px.y)).a);
  };
  EXPECT_GT(fogAt(centre), 150) << "misted to begin with";
  for (int k = 0; k < 3; ++k) slide(centre - eng::Vec2{250, 0}, centre + eng::Vec2{250, 0}, 4);
  for (int x = -230; x <= 230; x += 20) EXPECT_LT(fogAt(centre + eng::Vec2{static_cast<float>(x), 0}), 40) << x;
  EXPECT_GT(fogAt(centre + eng::Vec2{0, 300}), 150) << "the rest stays misted";
  EXPECT_EQ(figures()["strokes"].get<long long>(), 3);
}

}  // namespace
}  // namespace calmora
