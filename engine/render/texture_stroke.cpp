/*
 * Builds brush stamps and presses them into a canvas along a pointer's path. lineTo spaces the
 * stamps, press blends each one into the pixels and widens touched_, and flush passes that block
 * to the canvas for upload. The canvas, stamp and grain are borrowed pointers, so the caller must
 * keep them alive while they are set.
 */
#include "engine/render/texture_stroke.h"

#include <algorithm>
#include <cmath>

namespace eng {

BrushStamp BrushStamp::round(int diameter, Rgba8 colour, float hardness) {
  BrushStamp b;
  b.width = b.height = std::max(diameter, 1);
  b.pixels.resize(static_cast<std::size_t>(b.width) * b.height);
  const float r = static_cast<float>(b.width) * 0.5f;
  // The cap at 0.99 keeps r - solid above zero for the division below.
  const float solid = std::clamp(hardness, 0.0f, 0.99f) * r;
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
      const float d = std::sqrt(dx * dx + dy * dy);
      float k = d <= solid ? 1.0f : std::clamp((r - d) / (r - solid), 0.0f, 1.0f);
      // Smoothstep eases both ends of the fade. With diameter 10 and hardness 0.5, the fade runs
      // from 2.5 to 5; at distance 4.375, k is 0.25 and becomes 0.156, so an alpha of 255 drops to
      // 40.
      k = k * k * (3 - 2 * k);
      Rgba8 c = colour;
      c.a = static_cast<std::uint8_t>(std::lround(static_cast<float>(colour.a) * k));
      b.pixels[static_cast<std::size_t>(y) * b.width + x] = c;
    }
  return b;
}

BrushStamp BrushStamp::fromTexture(const Texture2D& t) {
  BrushStamp b;
  b.width = t.width();
  b.height = t.height();
  b.pixels.assign(t.pixels().begin(), t.pixels().end());
  return b;
}

// Reads from the original instead of its own pixels, so changing the colour again does not darken
// the previous tint.
void BrushStamp::tint(const BrushStamp& original, Rgba8 c) {
  width = original.width;
  height = original.height;
  pixels.resize(original.pixels.size());
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const Rgba8 o = original.pixels[i];
    pixels[i] = {static_cast<std::uint8_t>(o.r * c.r / 255), static_cast<std::uint8_t>(o.g * c.g / 255),
                 static_cast<std::uint8_t>(o.b * c.b / 255), o.a};
  }
}

void TextureStroke::begin(Vec2 p) {
  drawing_ = true;
  last_ = p;
  press(p);
}

void TextureStroke::lineTo(Vec2 p) {
  if (!drawing_) {
    begin(p);
    return;
  }
  const Vec2 d = p - last_;
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  // The lower limit prevents a division by zero when spacing is 0. For length 5 and spacing 2,
  // three stamps follow, about 1.67 pixels apart.
  const float step = std::max(spacing, 0.25f);
  // A wild sample (a finger jumping across a huge canvas) still ends in a bounded loop.
  const int n = std::min(static_cast<int>(std::ceil(length / step)), 1 << 14);
  // Starts at 1 because the previous sample already stamped last_. An unmoved pointer gives n = 0
  // and no stamp.
  for (int i = 1; i <= n; ++i) press(last_ + d * (static_cast<float>(i) / static_cast<float>(n)));
  last_ = p;
}

bool TextureStroke::press(Vec2 p) {
  if (!canvas || !stamp || stamp->width <= 0 || canvas->empty()) return false;
  // Must precede the casts below: converting NaN or infinity to int is undefined.
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  const int w = stamp->width, h = stamp->height;
  const int x0 = static_cast<int>(std::floor(p.x - static_cast<float>(w) * 0.5f));
  const int y0 = static_cast<int>(std::floor(p.y - static_cast<float>(h) * 0.5f));
  const PixelBlock area = bounds.empty() ? PixelBlock{0, 0, canvas->width(), canvas->height()} : bounds;
  const int ax0 = std::max(area.x, 0), ay0 = std::max(area.y, 0);
  const int ax1 = std::min(area.x + area.w, canvas->width()), ay1 = std::min(area.y + area.h, canvas->height());
  // Stamps are refused rather than clipped, which lets the loops below index the canvas without
  // bounds checks.
  if (x0 < ax0 || y0 < ay0 || x0 + w > ax1 || y0 + h > ay1) return false;
  const int cw = canvas->width();
  Rgba8* out = canvas->pixels().data();
  const Rgba8* in = stamp->pixels.data();
  const Rgba8* grainPx = grain && !grain->empty() ? grain->pixels().data() : nullptr;
  const int gw = grainPx ? grain->width() : 1, gh = grainPx ? grain->height() : 1;
  for (int y = 0; y < h; ++y) {
    Rgba8* row = out + static_cast<std::size_t>(y0 + y) * cw + x0;
    const Rgba8* src = in + static_cast<std::size_t>(y) * w;
    if (blend == StampBlend::Replace) {
      std::copy(src, src + w, row);
      continue;
    }
    // Grain is indexed by canvas position, not stamp position, and repeats across the canvas. x0
    // and y0 are not negative here, so the remainders are valid indices.
    const Rgba8* grainRow = grainPx ? grainPx + static_cast<std::size_t>((y0 + y) % gh) * gw : nullptr;
    const int gx0 = x0 % gw;
    for (int x = 0, gx = gx0; x < w; ++x, gx = gx + 1 == gw ? 0 : gx + 1) {
      const Rgba8 s = src[x];
      const int cover = grainRow ? s.a * grainRow[gx].a / 255 : s.a;
      Rgba8& d = row[x];
      if (blend == StampBlend::Max) {
        // Alpha serves as the cover. Pressing the same stamp again changes nothing, because equal
        // cover does not win.
        if (cover > d.a) d = {s.r, s.g, s.b, static_cast<std::uint8_t>(cover)};
      } else {
        d.a = static_cast<std::uint8_t>(d.a > cover ? d.a - cover : 0);
      }
    }
  }
  ++stamps_;
  const PixelBlock b{x0, y0, w, h};
  if (touched_.empty()) {
    touched_ = b;
  } else {
    const int tx0 = std::min(touched_.x, b.x), ty0 = std::min(touched_.y, b.y);
    const int tx1 = std::max(touched_.x + touched_.w, b.x + b.w), ty1 = std::max(touched_.y + touched_.h, b.y + b.h);
    touched_ = {tx0, ty0, tx1 - tx0, ty1 - ty0};
  }
  return true;
}

// The block goes to whichever canvas is set now, so flush before switching to another one.
void TextureStroke::flush() {
  if (canvas && !touched_.empty()) canvas->applyBlock(touched_);
  touched_ = {};
}

}  // namespace eng
