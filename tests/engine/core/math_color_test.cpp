/*
 * Covers colour conversion between float RGBA, HSV, hex text, 8-bit channels and linear space.
 * Most checks go there and back, so a change to one direction must keep its partner in step.
 */
#include <gtest/gtest.h>

#include "engine/core/math/color.h"

using namespace eng;

TEST(MathColor, HsvRoundTrip) {
  const Color samples[] = {Color::red(), Color::green(), Color::blue(), Color::yellow(), Color::white(),
                           Color::black(), Color{0.2f, 0.4f, 0.9f, 1}, Color{0.9f, 0.1f, 0.5f, 1},
                           Color{0.3f, 0.3f, 0.3f, 1}};
  for (Color c : samples) {
    float h, s, v;
    rgbToHsv(c, h, s, v);
    EXPECT_GE(h, 0); EXPECT_LT(h, 1);
    EXPECT_GE(s, 0); EXPECT_LE(s, 1);
    // Greys and black have no defined hue, yet whatever hue comes out must still rebuild the
    // colour.
    EXPECT_EQ(hsvToRgb(h, s, v), c) << c.r << " " << c.g << " " << c.b;
  }
  float h, s, v;
  rgbToHsv(Color::blue(), h, s, v);
  EXPECT_NEAR(h, 2.0f / 3.0f, 1e-6);
  EXPECT_FLOAT_EQ(s, 1);
  EXPECT_FLOAT_EQ(v, 1);
  // Hue is a fraction of a turn, so 1 is red again, like 0.
  EXPECT_EQ(hsvToRgb(1.0f, 1, 1), Color::red());  // hue wraps
  EXPECT_EQ(hsvToRgb(1.0f / 6.0f, 1, 1), (Color{1, 1, 0, 1}));
}

TEST(MathColor, HexAndColor32) {
  EXPECT_EQ(Color::fromHex("#FF8000"), (Color{1, 128 / 255.0f, 0, 1}));
  EXPECT_EQ(Color::fromHex("#ff800080").a, 128 / 255.0f);
  EXPECT_EQ(Color::fromHex("F00"), Color::red());
  EXPECT_FALSE(Color::parseHex("#12345").has_value());
  EXPECT_FALSE(Color::parseHex("#GG0000").has_value());
  EXPECT_EQ(Color::fromHex("nope", Color::magenta()), Color::magenta());
  EXPECT_EQ((Color{1, 0.5f, 0, 1}).toHex(), "#FF8000FF");
  EXPECT_EQ((Color{1, 0.5f, 0, 1}).toHex(false), "#FF8000");
  // Channels are clamped and then rounded: 2.0 gives 255, 0.5 gives 127.5 and so 128, -1.0 gives
  // 0.
  Color32 c = Color32::fromColor({2.0f, 0.5f, -1.0f, 1.0f});
  EXPECT_EQ(c, (Color32{255, 128, 0, 255}));
  EXPECT_EQ(Color32::fromColor(Color32{12, 34, 56, 78}.toColor()), (Color32{12, 34, 56, 78}));
  EXPECT_EQ(lerp(Color::black(), Color::white(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_NEAR(Color::gray().toLinear().r, 0.21404f, 1e-4);
  EXPECT_NEAR(Color::gray().toLinear().toGamma().r, 0.5f, 1e-5);
}
