#include <gtest/gtest.h>

#include "engine/render/paint/painter.h"
#include "engine/render/paint/resample.h"

namespace eng::paint {
namespace {

TEST(PaintCompositing, SourceOverMath) {
  struct Case {
    Rgba8 dst;
    Color src;
    Rgba8 want;
  };
  const Case cases[] = {
      // Half red over opaque blue mixes evenly.
      {{0, 0, 255, 255}, {1, 0, 0, 0.5f}, {128, 0, 128, 255}},
      // Over nothing the colour stays pure and only alpha is partial (no dark fringe).
      {{0, 0, 0, 0}, {1, 0, 0, 0.5f}, {255, 0, 0, 128}},
      // Half white over half black: alpha 0.75, colour 0.5 / 0.75 of white.
      {{0, 0, 0, 128}, {1, 1, 1, 0.5f}, {170, 170, 170, 192}},
      // Opaque source replaces; clear source leaves the target.
      {{9, 9, 9, 9}, {0.2f, 0.4f, 0.6f, 1}, {51, 102, 153, 255}},
      {{9, 8, 7, 6}, {1, 1, 1, 0}, {9, 8, 7, 6}},
  };
  for (const Case& c : cases) {
    Rgba8 got = unpremultiply(sourceOver(premultiply(c.src), premultiply(c.dst)));
    EXPECT_NEAR(got.r, c.want.r, 1);
    EXPECT_NEAR(got.g, c.want.g, 1);
    EXPECT_NEAR(got.b, c.want.b, 1);
    EXPECT_NEAR(got.a, c.want.a, 1);
  }
  // The painter composites the same way, with the opacity argument scaling alpha.
  Texture2D t(4, 4, {0, 0, 255, 255});
  Painter p(t);
  p.fill(Path::rect({0, 0, 4, 4}), Color{1, 0, 0, 1}, 0.5f);
  EXPECT_EQ(t.getPixel(1, 1), (Rgba8{128, 0, 128, 255}));
}

TEST(PaintCompositing, GradientsReachTheirEndColoursAndPad) {
  const Color a{0.9f, 0.2f, 0.1f, 1}, b{0.1f, 0.3f, 0.95f, 1};
  Texture2D t(100, 10);
  Painter p(t);
  p.fill(Path::rect({0, 0, 100, 10}), Brush::linear({10.5f, 0}, {90.5f, 0}, a, b));
  auto near = [](Rgba8 got, Color want) {
    Rgba8 w = toRgba8(want.r, want.g, want.b, want.a);
    return std::abs(got.r - w.r) <= 1 && std::abs(got.g - w.g) <= 1 && std::abs(got.b - w.b) <= 1 &&
           std::abs(got.a - w.a) <= 1;
  };
  EXPECT_TRUE(near(t.getPixel(10, 5), a));
  EXPECT_TRUE(near(t.getPixel(0, 5), a));  // padded before the start
  EXPECT_TRUE(near(t.getPixel(90, 5), b));
  EXPECT_TRUE(near(t.getPixel(99, 5), b));
  EXPECT_TRUE(near(t.getPixel(50, 5), lerp(a, b, 0.5f)));

  // Radial: inner at the centre, outer at the radius and beyond; middle stop honoured.
  Texture2D r(101, 101);
  Painter q(r);
  q.fill(Path::rect({0, 0, 101, 101}),
         Brush::radial({50.5f, 50.5f}, 40, 40, {{0, Color::white()}, {0.5f, Color::red()}, {1, Color::black()}}));
  EXPECT_TRUE(near(r.getPixel(50, 50), Color::white()));
  EXPECT_TRUE(near(r.getPixel(70, 50), Color::red()));
  EXPECT_TRUE(near(r.getPixel(90, 50), Color::black()));
  EXPECT_TRUE(near(r.getPixel(100, 100), Color::black()));
  // Gradients follow the painter's transform.
  Texture2D s(100, 10);
  Painter m(s);
  m.scale(10, 1);
  m.fill(Path::rect({0, 0, 10, 10}), Brush::linear({1.05f, 0}, {8.95f, 0}, a, b));
  EXPECT_TRUE(near(s.getPixel(10, 5), a));
  EXPECT_TRUE(near(s.getPixel(89, 5), b));
}

TEST(PaintCompositing, ClipKeepsDrawingInsideTheRoundedRectUntilRestored) {
  Texture2D t(100, 100);
  Painter p(t);
  p.save();
  p.clipTo(Path::roundedRect({10, 10, 80, 80}, 20));
  p.fill(Path::rect({0, 0, 100, 100}), Color::white());
  EXPECT_EQ(t.getPixel(50, 50).a, 255);
  EXPECT_EQ(t.getPixel(5, 50).a, 0);   // outside the box
  EXPECT_EQ(t.getPixel(12, 12).a, 0);  // cut corner
  std::uint8_t edge = t.getPixel(10, 50).a;  // the box's left edge falls on a pixel boundary
  EXPECT_EQ(edge, 255);
  // The rounded corner is soft.
  int partial = 0;
  for (int i = 10; i < 30; ++i) partial += t.getPixel(i, i).a > 0 && t.getPixel(i, i).a < 255;
  EXPECT_GE(partial, 1);
  p.restore();
  p.fill(Path::rect({0, 0, 10, 10}), Color::white());
  EXPECT_EQ(t.getPixel(5, 5).a, 255);
}

TEST(PaintCompositing, DropShadowIsSoftOffsetAndBehind) {
  Texture2D t(120, 120);
  Painter p(t);
  Path square = Path::rect({40, 40, 40, 40});
  p.dropShadow(square, {{10, -10}, 4, {0, 0, 0, 0.5f}});
  // Peak darkness sits under the offset square and stays below the shadow's alpha only at its rim.
  EXPECT_NEAR(t.getPixel(70, 40).a, 128, 2);
  EXPECT_EQ(t.getPixel(30, 90).a, 0);  // nothing on the far side from the offset
  std::uint8_t mid = t.getPixel(50, 30).a, rim = t.getPixel(50 + 40, 30).a;  // x=90 is the offset's edge
  EXPECT_GT(rim, 0);
  EXPECT_LT(rim, mid);
  p.fill(square, Color::white());
  EXPECT_EQ(t.getPixel(60, 60), (Rgba8{255, 255, 255, 255}));
}

TEST(PaintCompositing, RimLightsOnlyTheSideFacingTheLight) {
  Texture2D t(100, 100, {100, 100, 100, 255});
  Painter p(t);
  Path disc = Path::circle({50, 50}, 30);
  p.rim(disc, {{-1, 1}, 8, 2, {1, 1, 1, 0.8f}});
  EXPECT_GT(t.getPixel(33, 67).r, 150);  // upper left, just inside
  EXPECT_EQ(t.getPixel(67, 33).r, 100);  // lower right untouched
  EXPECT_EQ(t.getPixel(50, 50).r, 100);  // the middle too
  EXPECT_EQ(t.getPixel(15, 85).r, 100);  // nothing outside the shape
}

TEST(PaintCompositing, ResampledAveragesAreas) {
  Texture2D t(4, 4, {0, 0, 0, 0});
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 2; ++x) t.setPixel(x, y, {255, 0, 0, 255});
  Texture2D s = resampled(t, 1, 1);
  // Half covered by opaque red: half alpha, and the colour stays red.
  EXPECT_EQ(s.getPixel(0, 0), (Rgba8{255, 0, 0, 128}));
}

TEST(PaintCompositing, TextDrawsUprightGlyphs) {
  Texture2D t(80, 60);
  Painter p(t);
  float w = p.text("T", {20, 10}, 40, Color::black());
  if (w == 0) GTEST_SKIP() << "no UI font on this machine";
  EXPECT_GT(w, 10);
  // A "T" has its bar at the top: the highest inked row is far wider than the lowest.
  auto inkWidth = [&](int y) {
    int n = 0;
    for (int x = 0; x < 80; ++x) n += t.getPixel(x, y).a > 128;
    return n;
  };
  int top = 59, bottom = 0;
  while (top > 0 && inkWidth(top) == 0) --top;
  while (bottom < 59 && inkWidth(bottom) == 0) ++bottom;
  ASSERT_GT(top, bottom);
  EXPECT_GE(bottom, 9);  // sits on the baseline at y = 10
  EXPECT_GT(inkWidth(top - 1), 3 * inkWidth(bottom));
}

}  // namespace
}  // namespace eng::paint
