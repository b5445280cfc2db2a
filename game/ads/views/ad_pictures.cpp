/*
 * Converts raw or encoded ad pictures to sprites, rounding the corners by lowering alpha, and
 * falls back to one shared placeholder when a picture is unusable.
 */
#include "game/ads/views/ad_pictures.h"

#include <algorithm>
#include <cmath>

namespace calmora::adviews {

void roundCorners(eng::Texture2D& texture, float radius) {
  const int w = texture.width(), h = texture.height();
  // Capped at half the shorter side so that opposite corners cannot overlap: a 40 by 20 texture
  // asked for radius 28 gets 10.
  radius = std::min(radius, 0.5f * static_cast<float>(std::min(w, h)));
  if (radius <= 0) return;
  auto px = texture.pixels();
  const int r = static_cast<int>(std::ceil(radius));
  for (int y = 0; y < h; ++y) {
    if (y >= r && y < h - r) continue;
    for (int x = 0; x < w; ++x) {
      if (x >= r && x < w - r) continue;
      // Distance from the corner circle's centre, sampled at the pixel centre.
      float cx = x < r ? radius : static_cast<float>(w) - radius;
      float cy = y < r ? radius : static_cast<float>(h) - radius;
      float dx = (static_cast<float>(x) + 0.5f) - cx, dy = (static_cast<float>(y) + 0.5f) - cy;
      // Matters for fractional radii: with radius 10.2, r is 11, and column 10 has its centre at
      // 10.5, already past the circle's centre, so it stays opaque.
      if ((x < r) != (dx < 0) || (y < r) != (dy < 0)) continue;  // inside the straight edges
      // Fades the edge over one pixel: with radius 10, a distance of 9.5 or less keeps full alpha,
      // 10 keeps half and 10.5 or more gives none.
      float cover = std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
      auto& p = px[static_cast<size_t>(y) * w + x];
      p.a = static_cast<uint8_t>(std::lround(p.a * cover));
    }
  }
  texture.apply();
}

std::shared_ptr<eng::Sprite> spriteOf(const AdImage& image, float radius) {
  if (image.empty() || image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4)
    return placeholderSprite();
  auto tex = std::make_shared<eng::Texture2D>(image.width, image.height);
  auto px = tex->pixels();
  for (int y = 0; y < image.height; ++y) {
    // AdImage rows run top first and the texture's bottom first, so texture row 0 reads the last
    // image row.
    const uint8_t* row = image.rgba.data() + static_cast<size_t>(image.height - 1 - y) * image.width * 4;
    for (int x = 0; x < image.width; ++x)
      px[static_cast<size_t>(y) * image.width + x] = {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
  }
  roundCorners(*tex, radius);
  // Still needed after roundCorners, which returns before its own apply when the radius is 0.
  tex->apply();
  return eng::Sprite::fromTexture(tex);
}

std::shared_ptr<eng::Sprite> spriteOf(const PluginPicture& picture, float radius) {
  if (picture.placeholder || picture.bytes.empty()) return placeholderSprite();
  auto tex = std::make_shared<eng::Texture2D>(1, 1);
  if (!tex->loadImage(picture.bytes)) return placeholderSprite();
  roundCorners(*tex, radius);
  tex->apply();
  return eng::Sprite::fromTexture(tex);
}

std::shared_ptr<eng::Sprite> placeholderSprite() {
  // Built on the first call and shared by every later caller, so changing its texture would change
  // every tile that uses it.
  static const std::shared_ptr<eng::Sprite> sprite = [] {
    auto tex = std::make_shared<eng::Texture2D>(64, 64, eng::Rgba8{232, 226, 218, 255});
    roundCorners(*tex, 10);
    tex->apply();
    return eng::Sprite::fromTexture(tex);
  }();
  return sprite;
}

}  // namespace calmora::adviews
