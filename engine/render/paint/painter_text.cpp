/*
 * Lays out one line of UTF-8 text from a font atlas and paints it as a single coverage mask.
 * Measuring and drawing advance by the same kerning and glyph widths, so their results agree and
 * must be changed together. The atlas is chosen for the size in device pixels, and k converts its
 * metrics back to user units.
 */
#include "engine/core/log.h"
#include "engine/render/font.h"
#include "engine/render/paint/painter.h"

#include <cmath>

namespace eng::paint {
namespace {

// Code points of UTF-8 text; a broken byte reads as U+FFFD.
template <typename F>
void forEachCodepoint(std::string_view s, F&& f) {
  for (std::size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + static_cast<std::size_t>(n) > s.size()) {
      // Skipping a single byte lets decoding pick up again at the next valid lead byte.
      f(0xFFFDu);
      ++i;
      continue;
    }
    // The shift keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // Bytes C3 A9 give 3, then (3 << 6) | 0x29 = 0xE9.
    std::uint32_t cp = n == 1 ? b : (b & (0x7F >> n));
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
    f(cp);
    i += static_cast<std::size_t>(n);
  }
}

}  // namespace

float Painter::measureText(std::string_view utf8, float size) const {
  auto font = Font::defaultFont();
  if (!font || size <= 0) return 0;
  float px = size * transform().meanScale();
  const FontAtlas& atlas = font->atlasFor(px);
  float k = size / atlas.pixelSize(), w = 0;
  std::uint32_t prev = 0;
  forEachCodepoint(utf8, [&](std::uint32_t cp) {
    // The first glyph has no predecessor, so no kerning applies.
    if (prev) w += font->kerning(atlas, prev, cp) * k;
    w += atlas.glyph(cp).advance * k;
    prev = cp;
  });
  return w;
}

float Painter::text(std::string_view utf8, Vec2 origin, float size, const Brush& brush) {
  auto font = Font::defaultFont();
  if (!font) {
    // The flag limits the warning to one, since text may be drawn repeatedly.
    static bool warned = false;
    if (!warned) log::warn("Painter: no font, text is not drawn");
    warned = true;
    return 0;
  }
  if (size <= 0) return 0;
  const Affine2& m = transform();
  float devScale = m.meanScale();
  const FontAtlas& atlas = font->atlasFor(size * devScale);
  const Texture2D& tex = *atlas.texture();
  float k = size / atlas.pixelSize();  // atlas pixels to user units
  Vec2 pen = origin;
  std::uint32_t prev = 0;
  // Glyphs are merged by maximum and painted once, so a translucent brush does not darken where
  // they overlap.
  Mask all;
  forEachCodepoint(utf8, [&](std::uint32_t cp) {
    if (prev) pen.x += font->kerning(atlas, prev, cp) * k;
    const Glyph& g = atlas.glyph(cp);
    // Two opposite corners describe the glyph only while its sides stay parallel to the axes.
    // Mirroring may swap them, hence the min and max below.
    Vec2 q0 = m.apply(pen + Vec2{g.x0, g.y0} * k), q1 = m.apply(pen + Vec2{g.x1, g.y1} * k);
    IntBox box{static_cast<int>(std::floor(std::min(q0.x, q1.x))), static_cast<int>(std::floor(std::min(q0.y, q1.y))),
               static_cast<int>(std::ceil(std::max(q0.x, q1.x))), static_cast<int>(std::ceil(std::max(q0.y, q1.y)))};
    box = box.intersect(limit());
    // Glyphs without extent, or outside the limit, draw nothing but still advance the pen. The
    // test also protects the divisions below.
    if (!box.empty() && q1.x != q0.x && q1.y != q0.y) {
      Mask glyph(box);
      for (int y = box.y0; y < box.y1; ++y) {
        float* row = glyph.row(y);
        float fy = (static_cast<float>(y) + 0.5f - q0.y) / (q1.y - q0.y);
        float v = g.v0 + (g.v1 - g.v0) * fy;
        for (int x = box.x0; x < box.x1; ++x) {
          float fx = (static_cast<float>(x) + 0.5f - q0.x) / (q1.x - q0.x);
          // The box was rounded outward, so border pixels can have centres outside the glyph;
          // sampling there could pick up neighbouring atlas content.
          if (fx < 0 || fx > 1 || fy < 0 || fy > 1) continue;
          row[x - box.x0] = tex.getPixelBilinear(g.u0 + (g.u1 - g.u0) * fx, v).a / 255.0f;
        }
      }
      all.unite(glyph);
    }
    pen.x += g.advance * k;
    prev = cp;
  });
  fillMask(all, brush);
  return pen.x - origin.x;
}

}  // namespace eng::paint
