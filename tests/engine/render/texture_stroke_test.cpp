// Strokes stamped into a CPU texture: continuous however fast the finger, a new line never
// joined to the last, stamps only where they fit, and the three ways a stamp meets the canvas.
#include <gtest/gtest.h>

#include "engine/render/texture_stroke.h"

namespace eng {
namespace {

struct Canvas {
  Texture2D tex{128, 64, Rgba8{0, 0, 0, 0}};
  BrushStamp stamp = BrushStamp::round(8, {250, 250, 250, 255}, 0.6f);
  TextureStroke stroke;
  Canvas() {
    stroke.canvas = &tex;
    stroke.stamp = &stamp;
    stroke.spacing = 2;
  }
  int coverAt(int x, int y) const { return tex.getPixel(x, y).a; }
};

TEST(TextureStroke, AFastStrokeLeavesNoGapAndANewLineStartsWhereItBegins) {
  Canvas c;
  c.stroke.begin({10, 20});
  c.stroke.lineTo({110, 20});  // one frame's sample a hundred pixels on
  for (int x = 10; x <= 110; ++x) EXPECT_GT(c.coverAt(x, 20), 200) << "gap at x " << x;
  c.stroke.end();
  c.stroke.begin({110, 50});
  c.stroke.lineTo({60, 50});
  EXPECT_EQ(c.coverAt(110, 35), 0) << "the new line must not join the old one's end";
  EXPECT_GT(c.coverAt(80, 50), 200);
  // lineTo with no line under way begins one there, joined to nothing.
  c.stroke.end();
  c.stroke.lineTo({20, 50});
  EXPECT_GT(c.coverAt(20, 50), 200);
  EXPECT_EQ(c.coverAt(40, 50), 0);
}

TEST(TextureStroke, StampsLandOnlyWhereTheyFitTheBoundsAndMarkOnlyWhatTheyTouched) {
  Canvas c;
  c.tex.clearDirty();
  c.stroke.bounds = {8, 0, 112, 56};  // a margin left, right and at the top
  EXPECT_FALSE(c.stroke.press({5, 30})) << "would reach past the left margin";
  EXPECT_FALSE(c.stroke.press({117, 30}));
  EXPECT_FALSE(c.stroke.press({60, 55})) << "would reach into the top margin";
  EXPECT_FALSE(c.stroke.press({60, 2})) << "would hang off the bottom edge";
  EXPECT_FALSE(c.stroke.press({1e30f, 30}));
  EXPECT_FALSE(c.tex.dirty());
  EXPECT_TRUE(c.stroke.press({60, 30}));
  c.stroke.flush();
  EXPECT_EQ(c.tex.dirtyBlock(), (PixelBlock{56, 26, 8, 8}));
  // A stroke dragged along the edge keeps to the bounds and leaves the margin clean.
  c.stroke.begin({60, 30});
  c.stroke.lineTo({127, 30});
  for (int y = 0; y < 64; ++y) EXPECT_EQ(c.coverAt(122, y), 0);
}

TEST(TextureStroke, MaxKeepsTheStrongerCoverEraseWipesItAndGrainStaysPut) {
  Canvas c;
  c.stroke.blend = StampBlend::Max;
  c.stroke.press({30, 30});
  const int full = c.coverAt(30, 30);
  c.stamp = BrushStamp::round(8, {10, 20, 200, 80}, 0.6f);  // a fainter blue chalk over it
  c.stroke.press({30, 30});
  EXPECT_EQ(c.coverAt(30, 30), full) << "a fainter stamp does not lighten stronger chalk";
  EXPECT_EQ(c.tex.getPixel(30, 30).r, 250);

  c.stamp = BrushStamp::round(8, {0, 0, 0, 100}, 1.0f);
  c.stroke.blend = StampBlend::Erase;
  c.stroke.press({30, 30});
  EXPECT_EQ(c.coverAt(30, 30), full - 100);
  c.stroke.press({30, 30});
  c.stroke.press({30, 30});
  EXPECT_EQ(c.coverAt(30, 30), 0) << "an eraser never wraps below clear";

  // Grain: every other column holds no chalk, however many times the stamp passes.
  Texture2D grain(2, 1);
  grain.setPixel(0, 0, {0, 0, 0, 255});
  grain.setPixel(1, 0, {0, 0, 0, 0});
  c.stamp = BrushStamp::round(8, {250, 250, 250, 255}, 1.0f);
  c.stroke.blend = StampBlend::Max;
  c.stroke.grain = &grain;
  for (int i = 0; i < 5; ++i) c.stroke.press({90.0f + static_cast<float>(i), 30});
  EXPECT_GT(c.coverAt(90, 30), 200);
  EXPECT_EQ(c.coverAt(91, 30), 0);
}

TEST(TextureStroke, ATintedStampKeepsItsShapeAndTheOriginal) {
  const BrushStamp white = BrushStamp::round(6, {255, 255, 255, 255}, 0.5f);
  BrushStamp pink;
  pink.tint(white, {255, 128, 0, 255});
  ASSERT_EQ(pink.pixels.size(), white.pixels.size());
  EXPECT_EQ(pink.pixels[15].r, 255);
  EXPECT_EQ(pink.pixels[15].g, 128);
  EXPECT_EQ(pink.pixels[15].b, 0);
  EXPECT_EQ(pink.pixels[0].a, white.pixels[0].a);
  EXPECT_EQ(white.pixels[15].g, 255);
}

}  // namespace
}  // namespace eng
