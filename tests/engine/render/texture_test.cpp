/*
 * Checks textures through their CPU-side pixels: what a test writes, decodes or generates is read
 * back with getPixel() or pixels() and compared with exact values or wide bounds. Writes show up
 * in reads at once, while the dirty flag is tracked separately. The decoding-failure test also
 * reads the captured log, so it clears the log first.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/texture2d.h"
#include "engine/render/texture_procedural.h"

namespace eng {
namespace {

TEST(Texture2D, PixelWritesReadBackAndStayInBounds) {
  Texture2D t(4, 3);
  // Clearing the flag first makes the later check depend on setPixel() alone, whatever state a new
  // texture starts in.
  t.clearDirty();
  t.setPixel(3, 2, {10, 20, 30, 40});
  t.setPixel(4, 0, {1, 1, 1, 1});   // outside: ignored
  t.setPixel(-1, 0, {1, 1, 1, 1});
  EXPECT_EQ(t.getPixel(3, 2), (Rgba8{10, 20, 30, 40}));
  // Reads outside the texture give transparent black. Clamping to the edge would have returned the
  // colour just written at (3, 2).
  EXPECT_EQ(t.getPixel(9, 9), (Rgba8{0, 0, 0, 0}));
  EXPECT_FALSE(t.dirty());  // only apply() schedules an upload
  t.apply();
  EXPECT_TRUE(t.dirty());

  std::vector<Rgba8> block(2 * 2, Rgba8{255, 0, 0, 255});
  t.setPixels(3, 1, 2, 2, block);  // half of it hangs off the right edge
  EXPECT_EQ(t.getPixel(3, 1), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(t.getPixel(3, 2), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(t.getPixel(2, 1), (Rgba8{0, 0, 0, 0}));
  std::vector<Rgba8> back;
  // The output runs row by row from (2, 1), so back[0] is that pixel and back[1] is its neighbour
  // (3, 1).
  t.getPixels(2, 1, 2, 2, back);
  ASSERT_EQ(back.size(), 4u);
  EXPECT_EQ(back[1], (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(back[0], (Rgba8{0, 0, 0, 0}));
}

TEST(Texture2D, PngRoundTripKeepsPixelsAndBottomRowFirst) {
  Texture2D t(5, 4);
  // Red follows the column and green the row, so a flipped or transposed image fails. The largest
  // values, 4 * 50 = 200 and 3 * 60 = 180, fit a byte, and alpha runs from 255 down to 215, so a
  // lost alpha channel would show.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x)
      t.setPixel(x, y, {static_cast<std::uint8_t>(x * 50), static_cast<std::uint8_t>(y * 60), 7,
                        static_cast<std::uint8_t>(255 - x * 10)});
  std::vector<std::uint8_t> png = t.encodePng();
  // A PNG starts with an 8-byte signature whose second byte is 'P'.
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  Texture2D u;
  ASSERT_TRUE(u.loadImage(png));
  ASSERT_EQ(u.width(), 5);
  ASSERT_EQ(u.height(), 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(u.getPixel(x, y), t.getPixel(x, y)) << x << "," << y;
}

TEST(Texture2D, BadBytesGiveThePlaceholderAndAWarning) {
  log::init();
  log::capture().clear();
  // It starts at 2 x 2, so a width of 8 after the failed load shows that the placeholder replaced
  // the size too.
  Texture2D t(2, 2);
  std::vector<std::uint8_t> junk = {1, 2, 3, 4, 5};
  EXPECT_FALSE(t.loadImage(junk));
  EXPECT_EQ(t.width(), 8);
  EXPECT_EQ(t.getPixel(0, 0), Texture2D::placeholder().getPixel(0, 0));
  EXPECT_TRUE(log::capture().contains("could not decode"));
  EXPECT_FALSE(t.loadImage({}));
}

TEST(ProceduralTextures, ShapesAndGradientsLandWhereDocumented) {
  Texture2D mask = proctex::roundedRectMask(32, 16, 6);
  EXPECT_EQ(mask.getPixel(0, 0).a, 0);      // rounded-off corner
  EXPECT_EQ(mask.getPixel(16, 8).a, 255);   // centre
  EXPECT_EQ(mask.getPixel(16, 0).a, 255);   // straight edge runs to the border
  Texture2D g = proctex::verticalGradient(2, 10, {0, 0, 0, 255}, {200, 100, 0, 255});
  EXPECT_EQ(g.getPixel(0, 0).r, 0);
  EXPECT_EQ(g.getPixel(1, 9).r, 200);
  // With an even width the middle falls between pixels 7 and 8, so the centre pixel only has to be
  // nearly white.
  Texture2D r = proctex::radialGradient(16, 16, {255, 255, 255, 255}, {0, 0, 0, 255});
  EXPECT_GT(r.getPixel(8, 8).r, 200);
  EXPECT_EQ(r.getPixel(0, 0).r, 0);
  // a and b share all arguments and must agree, while c differs in the last one alone and must
  // give another picture.
  Texture2D a = proctex::softNoise(32, 32, 8, 7), b = proctex::softNoise(32, 32, 8, 7), c = proctex::softNoise(32, 32, 8, 8);
  EXPECT_EQ(a.getPixel(5, 9), b.getPixel(5, 9));
  int differ = 0, lo = 255, hi = 0;
  for (int i = 0; i < 32 * 32; ++i) {
    differ += a.pixels()[i] != c.pixels()[i];
    lo = std::min<int>(lo, a.pixels()[i].r);
    hi = std::max<int>(hi, a.pixels()[i].r);
  }
  EXPECT_GT(differ, 500);
  EXPECT_GT(hi - lo, 60);  // not flat
  // Cells are 2 pixels wide. (2, 0) is one cell over, which flips the colour, and (2, 2) is one
  // over and one along the other axis, which flips it back.
  Texture2D ch = proctex::checker(8, 8, 2, {0, 0, 0, 255}, {255, 255, 255, 255});
  EXPECT_EQ(ch.getPixel(0, 0).r, 0);
  EXPECT_EQ(ch.getPixel(2, 0).r, 255);
  EXPECT_EQ(ch.getPixel(2, 2).r, 0);
}

}  // namespace
}  // namespace eng
