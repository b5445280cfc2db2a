/*
 * Paints the gallery's textures on the CPU. The star, heart and card each build a path from the
 * picture size, lay paint over it from back to front, and finish with bleed(), which fixes the
 * colour hidden in transparent pixels. The backdrop is opaque and skips both the painter and
 * bleed(), writing its gradient pixel by pixel.
 */
#include "engine/render/demo/gallery_pictures.h"

#include <cmath>
#include <vector>

#include "engine/render/paint/painter.h"

namespace eng::gallery {
namespace {

// Transparent pixels take their neighbours' colour so bilinear edges do not darken.
void bleed(Texture2D& t) {
  const int w = t.width(), h = t.height();
  // Neighbours are read from this snapshot, so colours written during the pass cannot spread
  // further: the fringe stays one pixel wide.
  std::vector<Rgba8> src(t.pixels().begin(), t.pixels().end());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Rgba8 p = src[static_cast<std::size_t>(y * w + x)];
      if (p.a != 0) continue;
      for (int dy = -1; dy <= 1 && p.a == 0; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          Rgba8 q = src[static_cast<std::size_t>(ny * w + nx)];
          if (q.a > 0) {
            // Only the colour changes. Alpha stays 0, so the visible outline is the same.
            t.setPixel(x, y, {q.r, q.g, q.b, 0});
            break;
          }
        }
    }
  t.apply();
}

Color lighter(Color c, float k) { return lerp(c, Color::white(), k); }
// Mixing with black could also change alpha, so the original alpha is put back.
Color darker(Color c, float k) { return lerp(c, Color::black(), k).withAlpha(c.a); }

}  // namespace

std::shared_ptr<Texture2D> starPicture(int size, Color fill, Color edge) {
  auto tex = std::make_shared<Texture2D>(size, size);
  paint::Painter p(*tex);
  const float s = static_cast<float>(size), c = s * 0.5f;
  std::vector<Vec2> pts;
  for (int i = 0; i < 10; ++i) {
    // Starts at 90 degrees and steps by 36, so the first point is at the top. Even points use the
    // outer radius and odd ones the inner: about 59 and 28 pixels at size 128.
    float a = 1.5707963f + static_cast<float>(i) * 0.6283185f;
    float r = (i % 2 == 0 ? 0.46f : 0.22f) * s;
    pts.push_back({c + std::cos(a) * r, c * 0.96f + std::sin(a) * r});
  }
  paint::Path star = paint::Path::polygon(pts);
  // The shadow must be painted first, since each later step covers the earlier ones.
  p.dropShadow(star, {{0, -s * 0.02f}, s * 0.025f, Color{0.3f, 0.15f, 0.2f, 0.25f}});
  p.fill(star, paint::Brush::radial({c * 0.8f, c * 1.2f}, s * 0.55f, lighter(fill, 0.45f), fill));
  p.rim(star, {{-0.5f, 0.8f}, s * 0.05f, s * 0.02f, Color{1, 1, 1, 0.6f}});
  p.stroke(star, s * 0.018f, edge, 0.8f);
  bleed(*tex);
  return tex;
}

std::shared_ptr<Texture2D> heartPicture(int size, Color fill) {
  auto tex = std::make_shared<Texture2D>(size, size);
  paint::Painter p(*tex);
  const float s = static_cast<float>(size);
  std::vector<Vec2> pts;
  for (int i = 0; i < 96; ++i) {
    float t = 6.2831853f * static_cast<float>(i) / 96.0f;
    // The exponent is a whole number, so pow() accepts a negative sine and keeps its sign, giving
    // the left half of the heart.
    float x = 16 * std::pow(std::sin(t), 3.0f);
    float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    // The curve is 32 units wide, so dividing by 38 leaves a margin: about 108 of 128 pixels are
    // used.
    pts.push_back({s * 0.5f + x * s / 38.0f, s * 0.54f + y * s / 38.0f});
  }
  paint::Path heart = paint::Path::polygon(pts);
  p.dropShadow(heart, {{0, -s * 0.02f}, s * 0.03f, Color{0.35f, 0.1f, 0.2f, 0.25f}});
  p.fill(heart, paint::Brush::linear({0, s}, {0, 0}, lighter(fill, 0.35f), darker(fill, 0.08f)));
  p.rim(heart, {{-0.4f, 0.9f}, s * 0.06f, s * 0.025f, Color{1, 1, 1, 0.55f}});
  bleed(*tex);
  return tex;
}

std::shared_ptr<Texture2D> cardPicture(int size, float radius, Color fill) {
  auto tex = std::make_shared<Texture2D>(size, size);
  paint::Painter p(*tex);
  const float s = static_cast<float>(size);
  // The 2 pixel inset leaves room for the outline, so a corner ends `radius` + 2 pixels from the
  // texture edge.
  paint::Path card = paint::Path::roundedRect({2, 2, s - 4, s - 4}, radius);
  p.fill(card, paint::Brush::linear({0, s}, {0, 0}, lighter(fill, 0.3f), fill));
  p.stroke(card, 2.5f, Color{1, 1, 1, 0.7f});
  bleed(*tex);
  return tex;
}

std::shared_ptr<Texture2D> backdropPicture(Color top, Color bottom) {
  // Each row has one colour, so four columns are enough however wide the quad is.
  auto tex = std::make_shared<Texture2D>(4, 128);
  for (int y = 0; y < 128; ++y) {
    float t = static_cast<float>(y) / 127.0f;
    // Smoothstep flattens both ends of the gradient: a quarter of the way up, t becomes about
    // 0.16.
    t = t * t * (3 - 2 * t);
    Color c = lerp(bottom, top, t);
    for (int x = 0; x < 4; ++x) tex->setPixel(x, y, toRgba8(c.r, c.g, c.b, 1));
  }
  tex->apply();
  return tex;
}

}  // namespace eng::gallery
