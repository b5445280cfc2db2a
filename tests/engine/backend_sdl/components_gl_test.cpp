// Scene components drawn by the real GL renderer offscreen, checked pixel by pixel.
#include <cmath>
#include <set>

#include "engine/loop/context.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/device_overlay.h"
#include "engine/render/components/light.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/render_system.h"
#include "engine/render/components/screen.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/material_presets.h"
#include "engine/render/sprite.h"
#include "tests/engine/backend_sdl/gl_test_scene.h"

namespace eng::testing {
namespace {

// Runs a whole Context with a main camera and draws it through the GL backend that GlTest owns.
// The RenderSystem only borrows that backend, so it has to be attached after the base SetUp and
// detached before the base TearDown.
class GlSceneTest : public GlTest {
 protected:
  static constexpr int kSize = 200;
  void SetUp() override {
    GlTest::SetUp();
    // A skip inside the base SetUp returns only from that function. Without this check the setup
    // would go on with no backend.
    if (IsSkipped()) return;
    Screen::setSize(kSize, kSize);
    auto& camObj = ctx.world().createObject("Main Camera");
    camObj.setTag("MainCamera");
    camObj.transform().setPosition({0, 0, -3});
    cam = &camObj.addComponent<Camera>();
    cam->backgroundColor = Color::black();
    RenderSystem::current()->setBackend(backend_.get());
  }
  void TearDown() override {
    // ctx is a fixture member and outlives TearDown, so the render system must let go of the
    // backend before the base class destroys it.
    if (auto* rs = RenderSystem::current()) rs->setBackend(nullptr);
    GlTest::TearDown();
  }
  // Steps the world the given number of frames and captures the last image. The clock moves before
  // each step, so every frame sees 1/60 s pass.
  Texture2D shot(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      clock.advance(1.0 / 60);
      ctx.step();
    }
    Texture2D t;
    EXPECT_TRUE(RenderSystem::current()->capture(t));
    return t;
  }
  // Both clocks are declared before ctx, which holds pointers to them, so they are built first and
  // destroyed last.
  FakeClock clock;
  FakeWallClock wall;
  Context ctx{ContextConfig{&clock, &wall, 1}};
  Camera* cam = nullptr;
};

TEST_F(GlSceneTest, LitSphereIsSmoothlyShadedNotFaceted) {
  auto& sun = ctx.world().createObject("sun");
  // The light travels right, down and away from the camera, so it falls on the ball's left side.
  sun.transform().setRotation(Quat::lookRotation(Vec3{0.6f, -0.3f, 1}.normalized()));
  sun.addComponent<Light>();
  // A coarse sphere: flat shading would show its 16 facets as bands of equal colour.
  ctx.world().createObject("ball").addComponent<MeshRenderer>(std::make_shared<Mesh>(meshes::uvSphere(0.9f, 16, 8)),
                                                              materials::matte(Color{0.9f, 0.7f, 0.8f, 1}));
  Texture2D t = shot();
  std::vector<int> row;
  for (int x = 0; x < kSize; ++x) {
    Rgba8 p = t.getPixel(x, kSize / 2);
    // The background is black, so a channel sum above 30 keeps only the ball's pixels from the
    // middle row.
    if (p.r + p.g + p.b > 30) row.push_back(luminance(p));
  }
  ASSERT_GT(row.size(), 80u);
  int flatRuns = 0, maxJump = 0;
  // Starting at 3 and stopping 3 short of the end leaves out the steep silhouette edges and keeps
  // row[i + 2] in range.
  for (std::size_t i = 3; i + 3 < row.size(); ++i) {
    maxJump = std::max(maxJump, std::abs(row[i] - row[i - 1]));
    // Counts the places where four neighbouring pixels share one brightness. Wide facets would
    // make such runs common, while a smooth ramp has few.
    flatRuns += row[i] == row[i - 1] && row[i] == row[i + 1] && row[i] == row[i + 2];
  }
  std::set<int> distinct(row.begin(), row.end());
  EXPECT_GT(distinct.size(), 40u) << "a smooth ramp of shades across the ball";
  EXPECT_LT(maxJump, 10) << "no facet edges";
  EXPECT_LT(flatRuns, static_cast<int>(row.size()) / 4);
  // Lit from the left: the left side is brighter.
  EXPECT_GT(row[row.size() / 4], row[row.size() * 3 / 4]);
}

TEST_F(GlSceneTest, TextMeshIsDrawnWhereItsAnchorPutsIt) {
  auto& label = ctx.world().createObject("label").addComponent<TextMesh>("HHHH");
  label.characterSize = 0.5f;
  label.anchor = TextAnchor::MiddleLeft;  // starts at the centre and runs right
  label.color = Color::white();
  Texture2D t = shot();
  // White text on black makes the red channel enough to find the strokes. The anchor projects to
  // pixel (100, 100), and the left count allows 2 pixels of slack for soft glyph edges. The count
  // named above also takes pixels below the line: any row outside 75 to 125.
  int left = 0, right = 0, above = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      bool lit = t.getPixel(x, y).r > 128;
      if (!lit) continue;
      if (y > kSize / 2 + 25 || y < kSize / 2 - 25) ++above;
      else if (x < kSize / 2 - 2) ++left;
      else ++right;
    }
  EXPECT_GT(right, 300) << "glyph strokes right of the anchor";
  EXPECT_EQ(left, 0);
  EXPECT_EQ(above, 0) << "one line, centred on the anchor's height";
}

TEST_F(GlSceneTest, SpritePixelWritesShowAfterApply) {
  auto tex = std::make_shared<Texture2D>(2, 2, Rgba8{255, 0, 0, 255});
  // Point filtering keeps the four texels from blending, so a sample 10 pixels off the centre
  // shows one pure colour.
  tex->setFilter(FilterMode::Point);
  auto& r = ctx.world().createObject("sprite").addComponent<SpriteRenderer>(Sprite::fromTexture(tex, 2));
  (void)r;
  Rgba8 c = shot().getPixel(kSize / 2 + 10, kSize / 2 + 10);
  EXPECT_GT(c.r, 200);
  EXPECT_LT(c.g, 40);
  tex->setPixel(1, 1, {0, 255, 0, 255});  // the upper-right quarter
  c = shot().getPixel(kSize / 2 + 10, kSize / 2 + 10);
  EXPECT_GT(c.r, 200) << "not re-uploaded before apply()";
  tex->apply();
  Texture2D t = shot();
  c = t.getPixel(kSize / 2 + 10, kSize / 2 + 10);
  EXPECT_GT(c.g, 200);
  EXPECT_LT(c.r, 40);
  // This sample lies in the lower-left texel, (0, 0), which was never written.
  Rgba8 other = t.getPixel(kSize / 2 - 10, kSize / 2 - 10);
  EXPECT_GT(other.r, 200) << "the rest of the picture is unchanged";
}

TEST_F(GlSceneTest, ToastShowsNearTheBottomOverTheScene) {
  // A light background makes the dark toast box stand out by brightness alone.
  cam->backgroundColor = Color{0.9f, 0.9f, 0.9f, 1};
  overlay::showToast("Saved");
  // Fifteen frames give the toast a quarter of a second of clock time to appear.
  Texture2D t = shot(15);
  int darkBottom = 0, darkTop = 0, whiteText = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      Rgba8 p = t.getPixel(x, y);
      bool dark = luminance(p) < 90;
      // Row 0 is at the bottom, so the box must fall in rows 0 to 49. Rows above 100 must hold
      // nothing dark, and the band between is not counted.
      if (dark && y < kSize / 4) ++darkBottom;
      if (dark && y > kSize / 2) ++darkTop;
      // Light text inside the dark box.
      if (y < kSize / 4 && luminance(p) > 200 && luminance(t.getPixel(x, y + 12)) < 90) ++whiteText;
    }
  EXPECT_GT(darkBottom, 400);
  EXPECT_EQ(darkTop, 0);
  EXPECT_GT(whiteText, 5);
}

}  // namespace
}  // namespace eng::testing
