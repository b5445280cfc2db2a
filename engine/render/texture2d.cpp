/*
 * Holds a texture's pixels on the CPU and tracks which part still has to be uploaded. The pixel
 * writers change only the array; apply or applyBlock must follow before dirtyBlock reports
 * anything new to send, and clearDirty ends that cycle. Blocks may hang over the texture's edges,
 * as they are clipped here.
 */
#include "engine/render/texture2d.h"

#include <algorithm>
#include <cmath>

namespace eng {

Rgba8 toRgba8(float r, float g, float b, float a) {
  auto q = [](float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    // Rounds rather than truncates, so 0.5 becomes 127.5 and then 128, not 127.
    return static_cast<std::uint8_t>(std::lround(v * 255.0f));
  };
  return {q(r), q(g), q(b), q(a)};
}

Texture2D::Texture2D(int width, int height, Rgba8 fill) { resize(width, height, fill); }

void Texture2D::resize(int width, int height, Rgba8 fill) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  // The cast comes first so that the product is computed in size_t and not in int.
  pixels_.assign(static_cast<std::size_t>(width_) * height_, fill);
  apply();
}

void Texture2D::applyBlock(PixelBlock b) {
  const int x0 = std::max(b.x, 0), y0 = std::max(b.y, 0);
  const int x1 = std::min(b.x + b.w, width_), y1 = std::min(b.y + b.h, height_);
  if (x0 >= x1 || y0 >= y1) return;
  dirty_ = true;
  if (marked_.empty()) {
    marked_ = {x0, y0, x1 - x0, y1 - y0};
    return;
  }
  // Only one rectangle is kept, so the marks grow to their common bounding box: {0,0,2,2} joined
  // with {6,6,2,2} gives {0,0,8,8}, and the pixels between are sent too.
  const int mx0 = std::min(marked_.x, x0), my0 = std::min(marked_.y, y0);
  const int mx1 = std::max(marked_.x + marked_.w, x1), my1 = std::max(marked_.y + marked_.h, y1);
  marked_ = {mx0, my0, mx1 - mx0, my1 - my0};
}

PixelBlock Texture2D::dirtyBlock() const {
  if (!dirty_) return {};
  // A whole-texture mark outranks block marks made before or after it, until clearDirty.
  if (dirtyAll_ || marked_.empty()) return {0, 0, width_, height_};
  return marked_;
}

Rgba8 Texture2D::getPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Texture2D::setPixel(int x, int y, Rgba8 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = c;
}

Rgba8 Texture2D::getPixelBilinear(float u, float v) const {
  if (empty()) return {0, 0, 0, 0};
  // The half-pixel shift puts pixel centres on whole numbers: at width 4, u = 0.375 gives 1.0,
  // exactly pixel 1. At u = 0 it gives -0.5; the clamps below turn that into x0 = 0 and tx = 0,
  // the pure edge pixel.
  float fx = std::clamp(u, 0.0f, 1.0f) * width_ - 0.5f;
  float fy = std::clamp(v, 0.0f, 1.0f) * height_ - 0.5f;
  int x0 = std::clamp(static_cast<int>(std::floor(fx)), 0, width_ - 1);
  int y0 = std::clamp(static_cast<int>(std::floor(fy)), 0, height_ - 1);
  int x1 = std::min(x0 + 1, width_ - 1), y1 = std::min(y0 + 1, height_ - 1);
  float tx = std::clamp(fx - x0, 0.0f, 1.0f), ty = std::clamp(fy - y0, 0.0f, 1.0f);
  Rgba8 a = getPixel(x0, y0), b = getPixel(x1, y0), c = getPixel(x0, y1), d = getPixel(x1, y1);
  auto mix = [&](std::uint8_t pa, std::uint8_t pb, std::uint8_t pc, std::uint8_t pd) {
    float top = pa + (pb - pa) * tx, bot = pc + (pd - pc) * tx;
    return static_cast<std::uint8_t>(std::lround(top + (bot - top) * ty));
  };
  return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b), mix(a.a, b.a, c.a, d.a)};
}

void Texture2D::setPixels(int x, int y, int w, int h, std::span<const Rgba8> block) {
  // A block with fewer than w*h pixels is ignored whole, since the row copies below would read
  // past its end.
  if (w <= 0 || h <= 0 || block.size() < static_cast<std::size_t>(w) * h) return;
  int x0 = std::max(x, 0), x1 = std::min(x + w, width_);
  int y0 = std::max(y, 0), y1 = std::min(y + h, height_);
  if (x0 >= x1) return;
  for (int py = y0; py < y1; ++py) {
    // Skips the source columns cut off on the left: with x = -2, each row is read from its third
    // pixel.
    const Rgba8* src = &block[static_cast<std::size_t>(py - y) * w + (x0 - x)];
    std::copy(src, src + (x1 - x0), &pixels_[static_cast<std::size_t>(py) * width_ + x0]);
  }
}

void Texture2D::getPixels(int x, int y, int w, int h, std::vector<Rgba8>& out) const {
  out.assign(static_cast<std::size_t>(std::max(w, 0)) * std::max(h, 0), Rgba8{0, 0, 0, 0});
  for (int py = 0; py < h; ++py)
    for (int px = 0; px < w; ++px) out[static_cast<std::size_t>(py) * w + px] = getPixel(x + px, y + py);
}

void Texture2D::fill(Rgba8 c) { std::fill(pixels_.begin(), pixels_.end(), c); }

Texture2D Texture2D::placeholder() {
  Texture2D t(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      t.setPixel(x, y, ((x / 2 + y / 2) & 1) ? Rgba8{255, 0, 255, 255} : Rgba8{255, 255, 255, 255});
  return t;
}

}  // namespace eng
