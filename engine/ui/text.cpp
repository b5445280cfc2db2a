/*
 * Setters mark a lazily made cache dirty, and the layout is redone in populate when the cache is
 * dirty or the rectangle's size or the raster scale differs from the last build. populate then
 * copies the cached glyph quads into the caller's mesh, dropping those that stick out when
 * truncating. preferredSize measures separately and leaves the cached mesh and dirty flag alone.
 */
#include "engine/ui/text.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {

Text::Text() : font_(Font::defaultFont()) {}

// Creates the cache on first use, even from const getters, so no caller has to test for null.
Text::Cache& Text::cache() const {
  auto& c = const_cast<Transient<std::shared_ptr<Cache>>&>(cache_).get();
  if (!c) c = std::make_shared<Cache>();
  return *c;
}

void Text::markDirty() const { cache().dirty = true; }

void Text::setText(std::string_view t) {
  if (t == text_) return;
  text_.assign(t);
  markDirty();
}
void Text::setFont(std::shared_ptr<Font> f) {
  font_ = std::move(f);
  markDirty();
}
void Text::setFontSize(float s) {
  // A negative size becomes 0 before the comparison, so repeating it causes no new layout.
  s = std::max(s, 0.0f);
  if (s == fontSize_) return;
  fontSize_ = s;
  markDirty();
}
void Text::setAlignment(TextAnchor a) {
  alignment_ = a;
  markDirty();
}
void Text::setHorizontalOverflow(HorizontalOverflow o) {
  hOverflow_ = o;
  markDirty();
}
void Text::setVerticalOverflow(VerticalOverflow o) {
  vOverflow_ = o;
  markDirty();
}
void Text::setLineSpacing(float s) {
  lineSpacing_ = s;
  markDirty();
}
void Text::setBestFit(bool on, float minSize, float maxSize) {
  bestFit_ = on;
  // The minimum is at least 1 and the maximum never below it; 60 and 10 passed in the wrong order
  // give 10 for both.
  bestMin_ = std::max(1.0f, std::min(minSize, maxSize));
  bestMax_ = std::max(bestMin_, maxSize);
  markDirty();
}

float Text::appliedFontSize() const {
  const Cache& c = cache();
  // 0 means nothing was laid out yet. After setFontSize this still returns the old size until the
  // next populate.
  return c.appliedSize > 0 ? c.appliedSize : fontSize_;
}

const std::shared_ptr<Texture2D>& Text::mainTexture() const { return cache().texture; }

TextStyle Text::style(const Rect& box, float size, float rasterScale) const {
  TextStyle s;
  s.size = size;
  s.rasterScale = rasterScale;
  s.lineSpacing = lineSpacing_;
  static constexpr TextAlign kAlign[3] = {TextAlign::Left, TextAlign::Center, TextAlign::Right};
  static constexpr TextVAlign kVAlign[3] = {TextVAlign::Top, TextVAlign::Middle, TextVAlign::Bottom};
  int a = static_cast<int>(alignment_);
  // The anchor is read as row times 3 plus column: 5 gives column 2, Right, and row 1, Middle.
  s.align = kAlign[a % 3];
  s.valign = kVAlign[a / 3];
  s.box = box;
  s.wrap = hOverflow_ == HorizontalOverflow::Wrap;
  s.color = Color::white();
  return s;
}

void Text::rebuild(const Rect& rect, float rasterScale) {
  Cache& c = cache();
  float size = fontSize_;
  if (bestFit_) {
    float lo = bestMin_, hi = bestMax_;
    auto fits = [&](float s) {
      TextLayoutResult r = c.layout.measure(font_.get(), text_, style(rect, s, rasterScale));
      // Width matters only without wrapping, since wrapped text is limited by its height. The 0.01
      // absorbs rounding.
      return r.height <= rect.height + 0.01f && (style(rect, s, rasterScale).wrap || r.width <= rect.width + 0.01f);
    };
    if (fits(hi)) {
      size = hi;
    } else {
      // Bisection keeps `lo` as the largest size known to fit. Ten halvings narrow a range of
      // 10..60 to about 0.05. If nothing fits, `lo` stays at the minimum and the text overflows.
      for (int i = 0; i < 10; ++i) {
        float mid = (lo + hi) * 0.5f;
        (fits(mid) ? lo : hi) = mid;
      }
      // Rounding down gives a whole size without growing past the fit.
      size = std::floor(lo);
    }
  }
  TextLayoutResult r = c.layout.build(font_.get(), text_, style(rect, size, rasterScale), c.mesh);
  c.texture = r.atlas ? r.atlas->texture() : nullptr;
  c.appliedSize = size;
  // populate compares these two with the current values to decide on a rebuild.
  c.builtSize = rect.size();
  c.builtScale = rasterScale;
  c.dirty = false;
}

void Text::populate(UiMesh& out, const Rect& rect) {
  Cache& c = cache();
  float raster = 1;
  // Glyphs are rasterised at the canvas scale to match the screen; world-space canvases keep 1.
  if (Canvas* cv = canvas(); cv && cv->effectiveMode() != RenderMode::WorldSpace) raster = cv->scaleFactor();
  if (c.dirty || !exactlyEqual(c.builtSize, rect.size()) || c.builtScale != raster) rebuild(rect, raster);
  const auto& pos = c.mesh.positions();
  const auto& uv = c.mesh.uvs();
  const float tol = c.appliedSize * 0.15f;
  const bool truncate = vOverflow_ == VerticalOverflow::Truncate;
  // The layout writes one quad (four vertices) per visible glyph, in order.
  for (std::size_t q = 0; q + 3 < pos.size(); q += 4) {
    // Glyphs are dropped whole, not cut. The tolerance of 15% of the size, 4.8 units at size 32,
    // spares those that only slightly cross the edge.
    if (truncate && (pos[q].y < rect.yMin() - tol || pos[q + 2].y > rect.yMax() + tol)) continue;
    // Indices follow the vertices already in `out`, which shift for each glyph kept.
    auto base = static_cast<std::uint32_t>(out.positions.size());
    for (std::size_t k = 0; k < 4; ++k) out.vertex({pos[q + k].x, pos[q + k].y}, uv[q + k]);
    out.quad(base, base + 1, base + 2, base + 3);
  }
}

float Text::preferredSize(int axis) {
  Cache& c = cache();
  float raster = 1;
  if (Canvas* cv = canvas(); cv && cv->effectiveMode() != RenderMode::WorldSpace) raster = cv->scaleFactor();
  Rect box{};
  // Height depends on where lines wrap, so it needs the current width; the width query leaves the
  // box empty and turns wrapping off.
  if (axis == 1)
    if (RectTransform* rt = rectTransform()) box.width = rt->rect().width;
  // Uses the set font size, not the best-fit result.
  TextStyle s = style(box, fontSize_, raster);
  if (axis == 0) s.wrap = false;
  TextLayoutResult r = c.layout.measure(font_.get(), text_, s);
  // Rounded up so that a rectangle of this size doesn't cut or wrap the text by a fraction.
  return axis == 0 ? std::ceil(r.width) : std::ceil(r.height);
}

}  // namespace eng::ui
