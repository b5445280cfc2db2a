#include "engine/render/components/camera.h"
#include "tests/engine/ui/ui_fixture.h"

namespace ui_test {
namespace {

TEST_F(UiTest, ScalerBlendsWidthAndHeightInOctavesOn2To1And9To16Screens) {
  struct Case {
    Vec2 screen;
    float match;
    float scale;
  };
  const Vec2 ref{1080, 1920};
  const Case cases[] = {
      {{1080, 1920}, 0.5625f, 1.0f},          // 9:16 at the reference size
      {{540, 960}, 0.5625f, 0.5f},            // same shape, half size: any match gives 0.5
      {{2400, 1200}, 1.0f, 0.625f},           // 2:1 landscape follows the height
      {{2400, 1200}, 0.0f, 2400.0f / 1080},   // ... or the width
      {{2400, 1200}, 0.5f, 1.17851130f},      // geometric mean, not the arithmetic one (1.42)
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(CanvasScaler::matchScale(c.screen, ref, c.match), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y;
  }
  // The match for the two shapes.
  EXPECT_FLOAT_EQ(CanvasScaler::matchForShape(2400, 1200), 1.0f);
  EXPECT_FLOAT_EQ(CanvasScaler::matchForShape(1080, 1920), 0.5625f);
}

TEST_F(UiTest, CanvasRootTakesTheScreenInCanvasUnitsAndFollowsMatchChanges) {
  reset(2400, 1200);
  Canvas& c = makeCanvas("Canvas");
  auto* scaler = c.getComponent<CanvasScaler>();
  scaler->setMatchWidthOrHeight(1);
  step();
  RectTransform& rt = *c.getComponent<RectTransform>();
  EXPECT_NEAR(c.scaleFactor(), 0.625f, 1e-5f);
  EXPECT_NEAR(rt.rect().height, 1920, 1e-2f);
  EXPECT_NEAR(rt.rect().width, 3840, 1e-2f);
  // Written every frame by game code: the next frame uses it.
  scaler->setMatchWidthOrHeight(0);
  step();
  EXPECT_NEAR(c.scaleFactor(), 2400.0f / 1080, 1e-4f);
  EXPECT_NEAR(rt.rect().width, 1080, 1e-2f);
}

TEST_F(UiTest, NativeSizeDividesSpritePixelsByTheirPixelsPerUnitRatio) {
  Canvas& c = makeCanvas("Canvas");
  c.getComponent<CanvasScaler>()->referencePixelsPerUnit = 100;
  auto tex = std::make_shared<Texture2D>(400, 300);
  Image& img = makeImage("Icon", c.transform(), Color::white(), Sprite::fromTexture(tex, 200));
  img.rectTransform()->stretchToParent();
  img.setNativeSize();
  EXPECT_NEAR(img.rectTransform()->rect().width, 200, 1e-4f);
  EXPECT_NEAR(img.rectTransform()->rect().height, 150, 1e-4f);
}

TEST_F(UiTest, CameraCanvasSitsAtItsPlaneDistanceFillingTheView) {
  GameObject& camObj = ctx->world().createObject("Camera");
  camObj.setTag("MainCamera");
  auto& cam = camObj.addComponent<Camera>();
  camObj.transform().setPosition({3, 1, -5});
  camObj.transform().setEulerAngles({0, 30, 0});
  // Under a moved, turned and scaled parent (a toy template): the canvas ignores its pose.
  GameObject& toy = ctx->world().createObject("Toy");
  toy.transform().setPosition({50, -20, 7});
  toy.transform().setLocalScale({2, 2, 2});
  toy.transform().setEulerAngles({0, 0, 40});
  CanvasOptions o;
  o.mode = RenderMode::ScreenSpaceCamera;
  o.camera = &cam;
  o.planeDistance = 10;
  Canvas& c = makeCanvas("Canvas", o, &toy.transform());
  Image& corner = box("Corner", c.transform(), {0, 0}, {10, 10});
  step();
  auto corners = c.getComponent<RectTransform>()->worldCorners();
  CameraMath m = cam.math();
  Vec3 bl = m.screenToWorldPoint({0, 0, 10}), tr = m.screenToWorldPoint({540, 960, 10});
  EXPECT_LT((corners[0] - bl).length(), 1e-3f);
  EXPECT_LT((corners[2] - tr).length(), 1e-3f);
  // A child's world corner is where its pixel lands on screen.
  Vec3 p = m.worldToScreenPoint(corner.rectTransform()->worldCorners()[2]);
  float px = 10 * c.scaleFactor();
  EXPECT_NEAR(p.x, px, 1e-2f);
  EXPECT_NEAR(p.y, px, 1e-2f);
  EXPECT_NEAR(p.z, 10, 1e-3f);
}

TEST_F(UiTest, TransformMovesAreReadBackIntoTheAnchoredPosition) {
  Canvas& c = pixelCanvas();
  Image& img = box("Box", c.transform(), {100, 200}, {50, 50});
  step();
  // A body or a tween moving the object through its Transform.
  Vec3 w = img.transform().position();
  img.transform().setPosition(w + Vec3{30, -10, 0});
  EXPECT_NEAR(img.rectTransform()->anchoredPosition().x, 130, 1e-3f);
  EXPECT_NEAR(img.rectTransform()->anchoredPosition().y, 190, 1e-3f);
  step();  // layout keeps the moved pose
  EXPECT_NEAR(img.transform().position().x, w.x + 30, 1e-3f);
}

}  // namespace
}  // namespace ui_test
