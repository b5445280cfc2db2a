/*
 * Resizes a texture by weighted averaging of source pixels and composites one texture over
 * another. Both convert pixels to premultiplied colour before mixing and back before storing.
 * Resizing computes column and row weights once, then multiplies them for each target pixel, while
 * blitting works pixel by pixel and skips whatever falls outside the destination.
 */
#include "engine/render/paint/resample.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/paint/composite.h"

namespace eng::paint {

Texture2D resampled(const Texture2D& src, int width, int height) {
  if (src.empty() || width <= 0 || height <= 0) return {};
  Texture2D out(width, height);
  const float sx = static_cast<float>(src.width()) / static_cast<float>(width);
  const float sy = static_cast<float>(src.height()) / static_cast<float>(height);
  // Weights of source columns/rows for one target cell: full inside, partial at the ends.
  auto spans = [](int n, float scale, int srcN) {
    std::vector<std::vector<std::pair<int, float>>> w(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      // Shrinking 5 pixels to 2 gives scale 2.5: cell 0 spans 0 to 2.5 and takes pixels 0 and 1 at
      // weight 0.4 and pixel 2 at 0.2. Weights sum to 1, so brightness is kept.
      float a = static_cast<float>(i) * scale, b = a + scale;
      if (scale < 1) {  // enlarging: nearest source pixel
        w[static_cast<std::size_t>(i)].push_back({std::min(srcN - 1, static_cast<int>(a + scale * 0.5f)), 1.0f});
        continue;
      }
      // The srcN test stops float rounding in b from reaching one pixel past the source.
      for (int s = static_cast<int>(std::floor(a)); s < static_cast<int>(std::ceil(b)) && s < srcN; ++s) {
        float cover = std::min(b, static_cast<float>(s + 1)) - std::max(a, static_cast<float>(s));
        if (cover > 0) w[static_cast<std::size_t>(i)].push_back({s, cover / scale});
      }
    }
    return w;
  };
  auto wx = spans(width, sx, src.width()), wy = spans(height, sy, src.height());
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      Premul acc;
      for (auto [syi, fy] : wy[static_cast<std::size_t>(y)])
        for (auto [sxi, fx] : wx[static_cast<std::size_t>(x)]) {
          Premul p = premultiply(src.getPixel(sxi, syi));
          float f = fx * fy;
          acc = {acc.r + p.r * f, acc.g + p.g * f, acc.b + p.b * f, acc.a + p.a * f};
        }
      out.setPixel(x, y, unpremultiply(acc));
    }
  return out;
}

void blit(const Texture2D& src, Texture2D& dst, int x, int y) {
  for (int j = 0; j < src.height(); ++j)
    for (int i = 0; i < src.width(); ++i) {
      int tx = x + i, ty = y + j;
      // Negative offsets are valid and crop the source's left or bottom side.
      if (tx < 0 || ty < 0 || tx >= dst.width() || ty >= dst.height()) continue;
      dst.setPixel(tx, ty, unpremultiply(sourceOver(premultiply(src.getPixel(i, j)), premultiply(dst.getPixel(tx, ty)))));
    }
}

}  // namespace eng::paint
