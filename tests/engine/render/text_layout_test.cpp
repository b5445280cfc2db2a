/*
 * Checks atlas choice, line breaking, alignment and bad-input handling of text layout against the
 * default font. The fixture fetches that font before each test and skips the test when there is
 * none, so test bodies use font_ without a null check. Layout is exercised in two ways: build()
 * also fills a mesh whose vertices and bounds can be inspected, while measure() takes no mesh and
 * gives only the numbers.
 */
#include <gtest/gtest.h>

#include "engine/render/font.h"
#include "engine/render/text_layout.h"

namespace eng {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    font_ = Font::defaultFont();
    if (!font_) GTEST_SKIP() << "DejaVuSans.ttf is not installed";
  }
  std::shared_ptr<Font> font_;
  TextLayout layout_;
};

TEST_F(TextLayoutTest, AtlasesCoverLatinCyrillicAndPickBySize) {
  ASSERT_GE(font_->atlasCount(), 2u);
  // The choice goes up to the next baked size: 12 gets the 16 px atlas and 30 the 32 px one. 500
  // gets the last atlas in the list.
  EXPECT_EQ(font_->atlasFor(12).pixelSize(), 16);
  EXPECT_EQ(font_->atlasFor(30).pixelSize(), 32);
  EXPECT_EQ(font_->atlasFor(500).pixelSize(), font_->atlas(font_->atlasCount() - 1).pixelSize());
  const FontAtlas& a = font_->atlasFor(32);
  for (std::uint32_t cp : {U'A', U'é', U'Ж', U'€', U'♥'}) EXPECT_TRUE(a.hasGlyph(cp)) << cp;
  EXPECT_FALSE(a.hasGlyph(0x4E2D));  // CJK: not baked, falls back to '?'
  EXPECT_EQ(a.glyph(0x4E2D).codepoint, static_cast<std::uint32_t>('?'));
  // The atlas holds coverage in alpha: some fully covered texels, mostly empty ones.
  int solid = 0;
  for (Rgba8 p : a.texture()->pixels()) solid += p.a == 255;
  EXPECT_GT(solid, 100);
  EXPECT_LT(solid, a.texture()->width() * a.texture()->height() / 2);
}

TEST_F(TextLayoutTest, WrapsAtSpacesWithinTheWidthAndHonoursNewlines) {
  TextStyle st;
  st.size = 20;
  st.box = {0, 0, 120, 0};
  Mesh m;
  // The text has 24 letters at four vertices per quad, so the mesh should end up with 96 vertices.
  TextLayoutResult r = layout_.build(font_.get(), "soft slime pop it fidget cube", st, m);
  EXPECT_GT(r.lines, 1);
  EXPECT_LE(r.width, 120.0f);
  for (Vec3 p : m.positions()) EXPECT_LE(p.x, 121.0f);
  TextLayoutResult single = layout_.measure(font_.get(), "soft slime pop it fidget cube", {.size = 20});
  EXPECT_EQ(single.lines, 1);
  EXPECT_GT(single.width, 120.0f);
  // Spaces make no quads; each line is one line height lower.
  EXPECT_EQ(m.vertexCount(), 4u * std::string("softslimepopitfidgetcube").size());
  // Two newlines in a row enclose an empty line, so this text counts as "one", "two", "" and
  // "four".
  TextLayoutResult nl = layout_.measure(font_.get(), "one\ntwo\n\nfour", {.size = 20});
  EXPECT_EQ(nl.lines, 4);
  TextStyle spaced{.size = 20, .lineSpacing = 2};
  // The first line counts as 20 units and the other three lines of nl add one step each, so a
  // third of the remainder is one step. Spacing 2 must double the single step between "a" and "b".
  EXPECT_NEAR(layout_.measure(font_.get(), "a\nb", spaced).height - 20, 2 * (nl.height - 20) / 3, 0.5f);
  // A word longer than the box breaks inside the word rather than overflowing.
  TextLayoutResult longWord = layout_.measure(font_.get(), "aaaaaaaaaaaaaaaaaaaa", {.size = 20, .box = {0, 0, 50, 0}});
  EXPECT_GT(longWord.lines, 2);
  EXPECT_LE(longWord.width, 50.0f);
}

TEST_F(TextLayoutTest, AlignsLinesInsideTheBox) {
  Mesh m;
  TextStyle st;
  st.size = 24;
  st.box = {10, 0, 300, 100};
  struct Case {
    TextAlign align;
    TextVAlign valign;
  };
  for (Case c : {Case{TextAlign::Left, TextVAlign::Top}, Case{TextAlign::Center, TextVAlign::Middle},
                 Case{TextAlign::Right, TextVAlign::Bottom}}) {
    st.align = c.align;
    st.valign = c.valign;
    TextLayoutResult r = layout_.build(font_.get(), "Hi", st, m);
    Bounds b = m.bounds();
    // The box spans x from 10 to 310. Left-aligned text starts at 10, centred text has half of the
    // spare width before it, and right-aligned text starts its own width before 310.
    float expectLeft = c.align == TextAlign::Left ? 10 : c.align == TextAlign::Center ? 10 + (300 - r.width) / 2 : 310 - r.width;
    EXPECT_NEAR(b.min().x, expectLeft, 3.0f);
    // Each branch gives the distance from the wanted position, so one check against 0 serves all
    // three. Y grows upwards: top text should end at 100, middle text centre on 50 and bottom text
    // rest on 0.
    float expectY = c.valign == TextVAlign::Top ? b.max().y - 100 : c.valign == TextVAlign::Middle ? b.center.y - 50 : b.min().y;
    EXPECT_NEAR(expectY, 0, 6.0f);
  }
  // Centred text without a box is centred on the origin (3D labels).
  TextLayoutResult r = layout_.build(font_.get(), "Score", {.size = 1, .rasterScale = 64, .align = TextAlign::Center,
                                                             .valign = TextVAlign::Middle}, m);
  // The atlas follows size times rasterScale, here 1 * 64, so a label one unit tall still gets 64
  // px glyphs.
  EXPECT_EQ(r.atlas->pixelSize(), 64);
  EXPECT_NEAR(m.bounds().center.x, 0, 0.06f);
  EXPECT_NEAR(m.bounds().center.y, 0, 0.15f);
}

TEST_F(TextLayoutTest, BadInputGivesAnEmptyOrReplacedLayout) {
  Mesh m;
  EXPECT_EQ(layout_.build(nullptr, "text", {}, m).lines, 0);
  EXPECT_EQ(m.vertexCount(), 0u);
  std::vector<std::uint32_t> cps;
  // C3 A9 decodes to E9. FF cannot start a sequence, and E2 82 lacks its third byte. Each of these
  // three undecodable bytes becomes its own U+FFFD, which makes five code points in all.
  decodeUtf8("a\xC3\xA9\xFF\xE2\x82", cps);
  EXPECT_EQ(cps, (std::vector<std::uint32_t>{'a', 0xE9, 0xFFFD, 0xFFFD, 0xFFFD}));
  EXPECT_EQ(Font::load({1, 2, 3}), nullptr);
}

}  // namespace
}  // namespace eng
