// Stencil masks through the GL backend: an invisible mask draw marks pixels, and a later draw
// is kept out of them (erase) or limited to them (reveal).
#include "engine/render/material.h"
#include "tests/engine/backend_sdl/gl_test_scene.h"

namespace eng::testing {
namespace {

const Rgba8 kFoil = toRgba8(1, 0, 0);

struct MaskScene {
  Mesh half = meshes::quad({0.9f, 2});
  Mesh whole = meshes::quad({4, 4});
  Material mask{ShaderId::Unlit};
  Material foil{ShaderId::Unlit};
  RenderFrame frame;

  explicit MaskScene(const RenderCamera& cam) {
    mask.color = Color{0, 1, 0, 1};  // would show green if its colour write leaked
    mask.makeStencilMask(1);
    mask.renderQueue = render_queue::kGeometry - 10;
    foil.color = Color{1, 0, 0, 1};
    frame.cameras.push_back(cam);
  }
  void withMask(bool on) {
    frame.items.clear();
    if (on) frame.items.push_back(draw(half, mask, Mat4::translate({-0.5f, 0, 0}), 0));
    frame.items.push_back(draw(whole, foil, Mat4::translate({0, 0, 0.5f}), 1));
  }
  static DrawItem draw(const Mesh& mesh, const Material& mat, const Mat4& model, std::uint32_t creation) {
    DrawItem it;
    it.mesh = &mesh;
    it.material = &mat;
    it.model = model;
    it.creation = creation;
    return it;
  }
};

TEST_F(GlTest, AStencilMaskErasesOrRevealsALaterDrawAndIsClearedWithTheFrame) {
  MaskScene s(camera({0, 0, -3}, Quat::identity()));
  const int inX = kW / 2 - 25, outX = kW / 2 + 40, y = kH / 2;

  s.foil.stencil = StencilState::outside(1);
  s.withMask(true);
  Texture2D shot = draw(s.frame);
  EXPECT_TRUE(near(shot.getPixel(inX, y), kClear)) << "erased under the mask, and the mask drew no colour";
  EXPECT_TRUE(near(shot.getPixel(outX, y), kFoil));

  s.foil.stencil = StencilState::inside(1);
  shot = draw(s.frame);
  EXPECT_TRUE(near(shot.getPixel(inX, y), kFoil)) << "revealed under the mask only";
  EXPECT_TRUE(near(shot.getPixel(outX, y), kClear));

  // Without the mask draw, last frame's marks are gone: the camera's clear cleared them.
  s.withMask(false);
  shot = draw(s.frame);
  EXPECT_TRUE(near(shot.getPixel(inX, y), kClear));
  s.foil.stencil = StencilState::outside(1);
  shot = draw(s.frame);
  EXPECT_TRUE(near(shot.getPixel(inX, y), kFoil));
  EXPECT_TRUE(near(shot.getPixel(outX, y), kFoil));
}

TEST_F(GlTest, AMaskWithADifferentReferenceLeavesTheFoilWhole) {
  MaskScene s(camera({0, 0, -3}, Quat::identity()));
  s.mask.stencil = StencilState::write(2);
  s.foil.stencil = StencilState::outside(1);
  s.withMask(true);
  Texture2D shot = draw(s.frame);
  EXPECT_TRUE(near(shot.getPixel(kW / 2 - 25, kH / 2), kFoil));
  // A plain draw after a masked one is not limited by the stencil state left behind.
  Material plain(ShaderId::Unlit);
  plain.color = Color{0, 0, 1, 1};
  plain.renderQueue = render_queue::kGeometry + 10;  // drawn after the masked foil
  s.foil.stencil = StencilState::inside(7);
  s.frame.items.push_back(item(s.whole, plain, Mat4::translate({0, 0, 0.2f}), 2));
  shot = draw(s.frame);
  EXPECT_TRUE(near(shot.getPixel(kW / 2 + 40, kH / 2), toRgba8(0, 0, 1)));
}

}  // namespace
}  // namespace eng::testing
