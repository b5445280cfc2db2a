// A texture painted a stroke at a time through the GL backend: only the block the stroke
// touched is sent, and what the GPU shows is what the CPU painted there.
#include "engine/render/material.h"
#include "engine/render/texture_stroke.h"
#include "tests/engine/backend_sdl/gl_test_scene.h"

namespace eng::testing {
namespace {

CameraMath viewOf(Vec3 pos, int w, int h) {
  CameraMath m;
  m.targetSize = {static_cast<float>(w), static_cast<float>(h)};
  m.fieldOfView = 40;
  m.setPose(pos, Quat::identity());
  return m;
}

TEST_F(GlTest, AStrokeUploadsOnlyTheBlockItPainted) {
  auto canvas = std::make_shared<Texture2D>(64, 64, Rgba8{255, 255, 255, 255});
  canvas->setFilter(FilterMode::Point);
  Material sheet(ShaderId::Unlit);
  sheet.mainTexture = canvas;
  Mesh quad = meshes::quad({2, 2});
  RenderFrame f;
  f.cameras.push_back(camera({0, 0, -3}, Quat::identity()));
  f.items.push_back(item(quad, sheet, Mat4::identity()));
  draw(f);
  EXPECT_EQ(backend_->stats().texturePixels, 64u * 64u) << "the first upload sends everything";

  // Green everywhere on the CPU, but unmarked: the GPU copy must keep its white there.
  canvas->fill({0, 255, 0, 255});
  canvas->clearDirty();
  BrushStamp red = BrushStamp::round(6, {255, 0, 0, 255}, 1.0f);
  TextureStroke stroke;
  stroke.canvas = canvas.get();
  stroke.stamp = &red;
  stroke.blend = StampBlend::Replace;
  stroke.begin({10, 32});
  stroke.lineTo({22, 32});
  stroke.flush();
  const PixelBlock sent = canvas->dirtyBlock();
  EXPECT_EQ(sent, (PixelBlock{7, 29, 18, 6}));
  Texture2D shot = draw(f);
  EXPECT_EQ(backend_->stats().texturePixels, static_cast<std::uint64_t>(sent.w) * sent.h);
  const CameraMath view = viewOf({0, 0, -3}, kW, kH);
  // Canvas x 16 lies a quarter of the quad in from its left edge, on the middle row.
  const Vec3 stroked = view.worldToScreenPoint({-0.5f, 0, 0});
  const Vec3 untouched = view.worldToScreenPoint({0.5f, 0, 0});
  const Rgba8 a = shot.getPixel(static_cast<int>(stroked.x), static_cast<int>(stroked.y));
  const Rgba8 b = shot.getPixel(static_cast<int>(untouched.x), static_cast<int>(untouched.y));
  EXPECT_GT(a.r, 200);
  EXPECT_LT(a.g, 60);
  EXPECT_TRUE(near(b, {255, 255, 255, 255})) << "outside the block the GPU kept the first upload";

  canvas->apply();
  shot = draw(f);
  EXPECT_EQ(backend_->stats().texturePixels, 64u * 64u);
  const Rgba8 c = shot.getPixel(static_cast<int>(untouched.x), static_cast<int>(untouched.y));
  EXPECT_GT(c.g, 200) << "apply() sends the whole canvas again";
}

}  // namespace
}  // namespace eng::testing
