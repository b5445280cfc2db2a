#pragma once
// Lays out UTF-8 text into a quad mesh (one quad per visible glyph, facing -Z like meshes::quad,
// y up) for UI labels and 3D text. Keeps its scratch buffers, and the output mesh's arrays, so a
// label rebuilt every frame does not allocate once warmed up.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/rect.h"
#include "engine/render/font.h"
#include "engine/render/mesh.h"

namespace eng {

enum class TextAlign : std::uint8_t { Left, Center, Right };
enum class TextVAlign : std::uint8_t { Top, Middle, Bottom };

struct TextStyle {
  float size = 32;          // ascender-to-descender height in local units
  float rasterScale = 1;    // screen pixels per local unit: picks the atlas (UI 1, 3D text ~100)
  float lineSpacing = 1;    // multiple of the font's natural line height
  TextAlign align = TextAlign::Left;
  TextVAlign valign = TextVAlign::Top;
  // Lines align inside this box (y up). A zero width/height aligns about box.x / box.y instead.
  // With wrap on and a non-zero width, lines break at spaces to fit it (long words break anywhere).
  Rect box{};
  bool wrap = true;
  Color color = Color::white();
};

struct TextLayoutResult {
  float width = 0;   // widest line
  float height = 0;  // all lines
  int lines = 0;
  const FontAtlas* atlas = nullptr;  // the texture the mesh's UVs refer to
};

class TextLayout {
 public:
  // Fills `out` (replacing its contents). A null font gives an empty mesh.
  TextLayoutResult build(const Font* font, std::string_view utf8, const TextStyle& style, Mesh& out);
  // Size only, without a mesh.
  TextLayoutResult measure(const Font* font, std::string_view utf8, const TextStyle& style);

 private:
  struct Line {
    std::size_t begin, end;  // code point range, trailing spaces excluded
    float width;
  };
  TextLayoutResult layout(const Font* font, std::string_view utf8, const TextStyle& style);

  std::vector<std::uint32_t> cps_;
  std::vector<Line> lines_;
  std::vector<std::uint32_t> indices_;
};

// Decodes UTF-8, invalid sequences as U+FFFD.
void decodeUtf8(std::string_view s, std::vector<std::uint32_t>& out);

}  // namespace eng
