/*
 * Decodes UTF-8 to code points, splits them into lines and, for a mesh, places one quad per glyph
 * that has an area. layout() does the first two steps and leaves its result in cps_ and lines_;
 * measure() returns only the totals, while build() walks those same vectors straight afterwards.
 * Lines are index ranges into cps_, so they hold only until the next layout() call. Because calls
 * share this scratch state, one TextLayout must not be used by two threads at once.
 */
#include "engine/render/text_layout.h"

#include <algorithm>

namespace eng {

void decodeUtf8(std::string_view s, std::vector<std::uint32_t>& out) {
  out.clear();
  for (std::size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits give the length; a stray continuation byte gives 0. For the bytes
    // C3 A9, C3 >> 5 is 6, so len is 2 and cp starts as 3; the loop then makes (3 << 6) | 0x29 =
    // 0xE9.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    std::uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1f) : len == 3 ? (c & 0x0f) : (c & 0x07);
    // Checking the length first keeps s[i + k] in range when the text ends in the middle of a
    // sequence.
    bool ok = len > 0 && i + len <= s.size();
    for (int k = 1; ok && k < len; ++k) {
      auto cc = static_cast<unsigned char>(s[i + k]);
      ok = (cc & 0xc0) == 0x80;
      cp = (cp << 6) | (cc & 0x3f);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Skips a single byte, so decoding resumes at the next possible lead byte. A text ending in
      // E2 82 therefore yields two U+FFFD.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(len);
  }
}

TextLayoutResult TextLayout::layout(const Font* font, std::string_view utf8, const TextStyle& style) {
  TextLayoutResult r;
  lines_.clear();
  decodeUtf8(utf8, cps_);
  // The null atlas in this early result is what tells build() to emit no glyphs.
  if (!font || font->atlasCount() == 0) return r;
  const FontAtlas& atlas = font->atlasFor(style.size * style.rasterScale);
  r.atlas = &atlas;
  // Converts atlas pixels to local units: size 32 with a 64 pixel atlas gives 0.5.
  const float scale = style.size / atlas.pixelSize();
  // Zero stands for no wrapping.
  const float maxWidth = style.wrap && style.box.width > 0 ? style.box.width : 0;

  // Kerning pairs only count inside [.., end).
  auto advance = [&](std::size_t i, std::size_t end) {
    float a = atlas.glyph(cps_[i]).advance;
    if (i + 1 < end && cps_[i + 1] != '\n') a += font->kerning(atlas, cps_[i], cps_[i + 1]);
    return a * scale;
  };
  auto trimmedEnd = [&](std::size_t b, std::size_t e) {
    while (e > b && cps_[e - 1] == ' ') --e;
    return e;
  };
  auto widthOf = [&](std::size_t b, std::size_t e) {
    float w = 0;
    for (std::size_t i = b; i < e; ++i) w += advance(i, e);
    return w;
  };

  std::size_t begin = 0, lastSpace = SIZE_MAX;
  float width = 0;
  // Runs one step past the end so that the last line is closed by the same branch as a newline.
  // Empty text thus gives one empty line, and "a\n" gives two lines.
  for (std::size_t i = 0; i <= cps_.size(); ++i) {
    if (i == cps_.size() || cps_[i] == '\n') {
      std::size_t e = trimmedEnd(begin, i);
      // Measured afresh because the running width also counts trailing spaces and kerning towards
      // the next character.
      lines_.push_back({begin, e, widthOf(begin, e)});
      begin = i + 1;
      lastSpace = SIZE_MAX;
      width = 0;
      continue;
    }
    float a = advance(i, cps_.size());
    // Spaces never cause a break, and i > begin keeps at least one glyph on a line even if the box
    // is narrower than it. With 10-unit glyphs, no kerning and a limit of 35, "ab cd" reaches 30
    // after the space; c would make 40, so the line [0, 2) is stored and the next begins at c.
    if (maxWidth > 0 && cps_[i] != ' ' && width + a > maxWidth && i > begin) {
      // Break at the last space of the line, or right here inside an over-long word.
      std::size_t cut = lastSpace != SIZE_MAX ? lastSpace : i;
      std::size_t e = trimmedEnd(begin, cut);
      lines_.push_back({begin, e, widthOf(begin, e)});
      begin = lastSpace != SIZE_MAX ? lastSpace + 1 : i;
      while (begin < i && cps_[begin] == ' ') ++begin;
      lastSpace = SIZE_MAX;
      // Glyphs of the current word that were already scanned move to the new line, so their width
      // is counted again from its start.
      width = widthOf(begin, i);
    }
    if (cps_[i] == ' ') lastSpace = i;
    width += a;
  }

  const float lineHeight = (atlas.ascent() - atlas.descent() + atlas.lineGap()) * scale * style.lineSpacing;
  r.lines = static_cast<int>(lines_.size());
  // The first line counts as style.size and each further one adds the line pitch: size 32, pitch
  // 40 and three lines give 112.
  r.height = style.size + lineHeight * static_cast<float>(std::max(r.lines - 1, 0));
  for (const Line& l : lines_) r.width = std::max(r.width, l.width);
  return r;
}

TextLayoutResult TextLayout::measure(const Font* font, std::string_view utf8, const TextStyle& style) {
  return layout(font, utf8, style);
}

TextLayoutResult TextLayout::build(const Font* font, std::string_view utf8, const TextStyle& style, Mesh& out) {
  TextLayoutResult r = layout(font, utf8, style);
  auto& pos = out.editPositions();
  auto& nrm = out.editNormals();
  auto& uv = out.editUvs();
  auto& col = out.editColors();
  pos.clear();
  nrm.clear();
  uv.clear();
  col.clear();
  indices_.clear();
  if (r.atlas) {
    const FontAtlas& atlas = *r.atlas;
    // Scale and line pitch must match those in layout(), or the glyphs would not fill the width
    // and height it reported.
    const float scale = style.size / atlas.pixelSize();
    const float lineHeight = (atlas.ascent() - atlas.descent() + atlas.lineGap()) * scale * style.lineSpacing;
    const Rect& box = style.box;
    float top = box.y + box.height;
    // For a box from y 0 to 100 and a text height of 40, the top edge lies at 100 for Top, 70 for
    // Middle and 40 for Bottom.
    if (style.valign == TextVAlign::Middle) top = box.y + (box.height + r.height) * 0.5f;
    if (style.valign == TextVAlign::Bottom) top = box.y + r.height;
    float baseline = top - atlas.ascent() * scale;
    for (const Line& l : lines_) {
      float x = box.x;
      if (style.align == TextAlign::Center) x = box.x + (box.width - l.width) * 0.5f;
      if (style.align == TextAlign::Right) x = box.x + box.width - l.width;
      for (std::size_t i = l.begin; i < l.end; ++i) {
        const Glyph& g = atlas.glyph(cps_[i]);
        // Glyphs without an area, such as a blank, add no quad but still move the pen.
        if (g.x1 > g.x0 && g.y1 > g.y0) {
          auto base = static_cast<std::uint32_t>(pos.size());
          float x0 = x + g.x0 * scale, x1 = x + g.x1 * scale, y0 = baseline + g.y0 * scale, y1 = baseline + g.y1 * scale;
          pos.insert(pos.end(), {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}});
          uv.insert(uv.end(), {{g.u0, g.v0}, {g.u1, g.v0}, {g.u1, g.v1}, {g.u0, g.v1}});
          indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        x += g.advance * scale;
        // The same kerning rule as widthOf(), so the pen ends at l.width and alignment stays
        // exact.
        if (i + 1 < l.end) x += font->kerning(atlas, cps_[i], cps_[i + 1]) * scale;
      }
      baseline -= lineHeight;
    }
  }
  // Sized from the positions at the end, which keeps the per-vertex arrays equally long, also when
  // there are none.
  nrm.assign(pos.size(), Vec3{0, 0, -1});
  col.assign(pos.size(), style.color);
  out.setSubMeshCount(1);
  out.setTriangles(indices_, 0);
  out.recalculateBounds();
  return r;
}

}  // namespace eng
