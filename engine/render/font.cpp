/*
 * Turns a TrueType font into glyph atlases, one per requested pixel size, using stb_truetype.
 * Font::load() parses the data once, then packs, copies and indexes the glyphs for each size. Text
 * code picks an atlas with atlasFor() and looks up code points in it, while kerning() goes back to
 * the parsed font, which therefore stays in memory.
 */
#include "engine/render/font.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>

#include "engine/core/log.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace eng {
namespace {

// Latin, Cyrillic and the few symbols the game's texts use.
struct Range {
  // Both ends are inclusive, so a range holds last - first + 1 code points.
  int first, last;
};
constexpr Range kRanges[] = {{32, 126},         {160, 383},         {0x400, 0x45F},  {0x2013, 0x2026},
                             {0x20AC, 0x20AC},   {0x2122, 0x2122},   {0x2190, 0x2193}, {0x2605, 0x2606},
                             {0x2665, 0x2665},   {0x2713, 0x2713},   {0xFFFD, 0xFFFD}};
constexpr float kDefaultSizes[] = {16, 32, 64};

}  // namespace

struct Font::Impl {
  // `info` keeps a pointer into these bytes, so they must not be resized or freed while it is in
  // use.
  std::vector<std::uint8_t> ttf;
  stbtt_fontinfo info{};
};

const Glyph* FontAtlas::find(std::uint32_t cp) const {
  // Code points below 128 use a direct table, where -1 means no glyph. The others need glyphs_
  // sorted by code point for the binary search.
  if (cp < 128) return ascii_[cp] >= 0 ? &glyphs_[static_cast<std::size_t>(ascii_[cp])] : nullptr;
  auto it = std::lower_bound(glyphs_.begin(), glyphs_.end(), cp, [](const Glyph& g, std::uint32_t c) { return g.codepoint < c; });
  return it != glyphs_.end() && it->codepoint == cp ? &*it : nullptr;
}

const Glyph& FontAtlas::glyph(std::uint32_t cp) const {
  const Glyph* g = find(cp);
  // Never fails: an unknown code point gets the replacement glyph chosen in load().
  return g ? *g : missing_;
}

Font::~Font() = default;

std::shared_ptr<Font> Font::load(std::vector<std::uint8_t> ttf, std::span<const float> pixelSizes) {
  if (pixelSizes.empty()) pixelSizes = kDefaultSizes;
  std::shared_ptr<Font> font(new Font());
  font->impl_ = std::make_unique<Impl>();
  Impl& im = *font->impl_;
  im.ttf = std::move(ttf);
  // Empty input skips the stb call, which would read a header that is not there.
  int offset = im.ttf.empty() ? -1 : stbtt_GetFontOffsetForIndex(im.ttf.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&im.info, im.ttf.data(), offset)) {
    log::warn("Font: {} bytes are not a TrueType font", im.ttf.size());
    return nullptr;
  }
  int asc = 0, desc = 0, gap = 0;
  stbtt_GetFontVMetrics(&im.info, &asc, &desc, &gap);

  std::vector<float> sizes(pixelSizes.begin(), pixelSizes.end());
  // Rising order is what lets atlasFor() take the first atlas that is large enough.
  std::sort(sizes.begin(), sizes.end());
  for (float size : sizes) {
    // Sizes outside 4 to 256 are dropped without a message; only when none is left does load()
    // fail.
    if (size < 4 || size > 256) continue;
    auto atlas = std::make_unique<FontAtlas>();
    atlas->pixelSize_ = size;
    float scale = stbtt_ScaleForPixelHeight(&im.info, size);
    atlas->ascent_ = asc * scale;
    atlas->descent_ = desc * scale;
    atlas->lineGap_ = gap * scale;
    // Horizontal oversampling keeps small text crisp under sub-pixel placement.
    const int over = size <= 36 ? 2 : 1;
    std::vector<stbtt_pack_range> ranges;
    std::vector<std::vector<stbtt_packedchar>> chars;
    // Each range gets one record per code point, filled by the packer and later read back with the
    // same offset i.
    for (const Range& r : kRanges) chars.emplace_back(static_cast<std::size_t>(r.last - r.first + 1));
    for (std::size_t i = 0; i < std::size(kRanges); ++i) {
      stbtt_pack_range pr{};
      pr.font_size = size;
      pr.first_unicode_codepoint_in_range = kRanges[i].first;
      pr.num_chars = kRanges[i].last - kRanges[i].first + 1;
      pr.chardata_for_range = chars[i].data();
      ranges.push_back(pr);
    }
    int w = size <= 20 ? 256 : (size <= 40 ? 512 : 1024), h = w;
    std::vector<std::uint8_t> coverage;
    bool packed = false;
    // Each retry doubles the height: a 32 pixel font tries 512 by 512, then 1024, 2048 and 4096
    // high.
    for (int attempt = 0; attempt < 4 && !packed; ++attempt, h *= 2) {
      coverage.assign(static_cast<std::size_t>(w) * h, 0);
      stbtt_pack_context pc;
      // The stride of 0 means tightly packed rows. One pixel of padding separates glyphs, so
      // bilinear filtering does not pick up a neighbour.
      if (!stbtt_PackBegin(&pc, coverage.data(), w, h, 0, 1, nullptr)) break;
      stbtt_PackSetOversampling(&pc, over, 1);
      packed = stbtt_PackFontRanges(&pc, im.ttf.data(), 0, ranges.data(), static_cast<int>(ranges.size())) != 0;
      stbtt_PackEnd(&pc);
    }
    // The loop doubles h once more after the last attempt, even a successful one. Halving it gets
    // back the height that was packed.
    h /= 2;
    if (!packed) log::warn("Font: glyph atlas at {} px overflowed, some glyphs are blank", size);
    // Every texel is white with the coverage in alpha, so a text colour can tint it.
    auto tex = std::make_shared<Texture2D>(w, h);
    // Our textures keep the bottom row first; the packer writes top row first.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        tex->setPixel(x, h - 1 - y, {255, 255, 255, coverage[static_cast<std::size_t>(y) * w + x]});
    tex->setFilter(FilterMode::Bilinear);
    std::fill(std::begin(atlas->ascii_), std::end(atlas->ascii_), -1);
    for (std::size_t r = 0; r < std::size(kRanges); ++r)
      for (int i = 0; i <= kRanges[r].last - kRanges[r].first; ++i) {
        int cp = kRanges[r].first + i;
        // Code points the font lacks are left out so that lookups fall back to the replacement.
        // The space is kept regardless, since text needs its advance.
        if (cp != 32 && stbtt_FindGlyphIndex(&im.info, cp) == 0) continue;
        float px = 0, py = 0;
        stbtt_aligned_quad q;
        // px starts at 0 for each glyph, so afterwards it holds just that glyph's advance.
        stbtt_GetPackedQuad(chars[r].data(), w, h, i, &px, &py, &q, 0);
        Glyph g;
        g.codepoint = static_cast<std::uint32_t>(cp);
        g.x0 = q.x0;
        g.x1 = q.x1;
        // stb measures y downward from the baseline and glyphs use upward, so the values are
        // negated and swapped: -10 and 2 become y0 = -2 and y1 = 10. The v coordinates flip
        // likewise to match the reversed rows.
        g.y0 = -q.y1;
        g.y1 = -q.y0;
        g.u0 = q.s0;
        g.u1 = q.s1;
        g.v0 = 1 - q.t1;
        g.v1 = 1 - q.t0;
        g.advance = px;
        atlas->glyphs_.push_back(g);
      }
    // Must come before the table below, which stores positions in glyphs_.
    std::sort(atlas->glyphs_.begin(), atlas->glyphs_.end(), [](const Glyph& a, const Glyph& b) { return a.codepoint < b.codepoint; });
    for (std::size_t i = 0; i < atlas->glyphs_.size(); ++i)
      if (atlas->glyphs_[i].codepoint < 128) atlas->ascii_[atlas->glyphs_[i].codepoint] = static_cast<std::int32_t>(i);
    // find() needs the finished table. If the font has no '?', missing_ keeps its default value.
    if (const Glyph* q = atlas->find('?')) atlas->missing_ = *q;
    atlas->texture_ = std::move(tex);
    font->atlases_.push_back(std::move(atlas));
  }
  if (font->atlases_.empty()) {
    log::warn("Font: no usable pixel sizes given");
    return nullptr;
  }
  return font;
}

std::shared_ptr<Font> Font::loadFile(const std::string& path, std::span<const float> pixelSizes) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    log::warn("Font: cannot open {}", path);
    return nullptr;
  }
  // Reads in 64 KiB blocks until fread() returns 0, so the file size need not be known beforehand.
  std::vector<std::uint8_t> bytes;
  std::uint8_t buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
  std::fclose(f);
  return load(std::move(bytes), pixelSizes);
}

std::shared_ptr<Font> Font::defaultFont() {
  static std::once_flag once;
  static std::shared_ptr<Font> font;
  // Loads at most once, even with several threads. A failure is kept too, so later calls also
  // return null.
  std::call_once(once, [] { font = loadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"); });
  return font;
}

// Accepts an atlas down to 90 percent of the wanted size, preferring slight enlargement to a much
// bigger atlas: 35 pixels still use the 32 pixel atlas, 36 use the 64. Beyond the largest, the
// last one is stretched; load() ensures there is at least one.
const FontAtlas& Font::atlasFor(float screenPixelSize) const {
  for (const auto& a : atlases_)
    if (a->pixelSize() >= screenPixelSize * 0.9f) return *a;
  return *atlases_.back();
}

float Font::kerning(const FontAtlas& atlas, std::uint32_t a, std::uint32_t b) const {
  // stb returns kerning in font units, so it needs the scale of the atlas in use to match its
  // advances.
  float scale = stbtt_ScaleForPixelHeight(&impl_->info, atlas.pixelSize());
  return stbtt_GetCodepointKernAdvance(&impl_->info, static_cast<int>(a), static_cast<int>(b)) * scale;
}

}  // namespace eng
