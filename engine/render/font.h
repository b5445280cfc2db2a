#pragma once
// TrueType fonts baked into glyph atlases at a few pixel sizes (sharper at small sizes than one
// scaled atlas). Each atlas is an RGBA texture, white with the glyph coverage in alpha, drawn
// with the Text shader. The rasteriser stays inside font.cpp.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/texture2d.h"

namespace eng {

struct Glyph {
  std::uint32_t codepoint = 0;
  // Quad relative to the pen on the baseline, in atlas pixels, y up.
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  float advance = 0;
};

class FontAtlas {
 public:
  float pixelSize() const { return pixelSize_; }
  // Metrics in atlas pixels; ascent - descent == pixelSize.
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }  // negative
  float lineGap() const { return lineGap_; }
  // The glyph, or the replacement ('?') when the font lacks it.
  const Glyph& glyph(std::uint32_t codepoint) const;
  bool hasGlyph(std::uint32_t codepoint) const { return find(codepoint) != nullptr; }
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }

 private:
  friend class Font;
  const Glyph* find(std::uint32_t codepoint) const;

  float pixelSize_ = 0, ascent_ = 0, descent_ = 0, lineGap_ = 0;
  std::vector<Glyph> glyphs_;  // sorted by codepoint
  std::int32_t ascii_[128] = {};
  Glyph missing_;
  std::shared_ptr<Texture2D> texture_;
};

class Font {
 public:
  // Bakes the TTF at each pixel size (ascending). Null (logged) when the bytes are not a font.
  static std::shared_ptr<Font> load(std::vector<std::uint8_t> ttf, std::span<const float> pixelSizes = {});
  static std::shared_ptr<Font> loadFile(const std::string& path, std::span<const float> pixelSizes = {});
  // The game's UI font (DejaVu Sans), loaded once; null when the file is missing.
  static std::shared_ptr<Font> defaultFont();
  ~Font();

  // The smallest atlas at least ~90% of the size on screen, else the largest.
  const FontAtlas& atlasFor(float screenPixelSize) const;
  std::size_t atlasCount() const { return atlases_.size(); }
  const FontAtlas& atlas(std::size_t i) const { return *atlases_[i]; }
  // Kerning between two code points, in pixels at the atlas's size.
  float kerning(const FontAtlas& atlas, std::uint32_t a, std::uint32_t b) const;

  struct Impl;

 private:
  Font() = default;
  std::unique_ptr<Impl> impl_;
  std::vector<std::unique_ptr<FontAtlas>> atlases_;
};

}  // namespace eng
