/*
 * Paints the toy's textures pixel by pixel or with vector shapes, so no image files are read here.
 * Each public function paints on its first call, keeps the result in a static and hands out the
 * same shared texture from then on, so a change made by one user shows for the others. The
 * irregular shapes and tones come from hash, which makes them the same in every run.
 */
#include "game/toys/destruction/paint_throw/paint_art.h"

#include "engine/core/math/color.h"
#include "engine/render/paint/painter.h"

#include <array>
#include <cmath>
#include <vector>

namespace calmora::paint_art {
namespace {

float hash(int i, int k) {
  // Subtracting the floor keeps the fraction positive for negative values too: -3.25 gives 0.75.
  // The second argument picks a different sequence for the same i.
  const float h = std::sin(static_cast<float>(i) * 12.9898f + static_cast<float>(k) * 78.233f) * 43758.5453f;
  return h - std::floor(h);
}

std::shared_ptr<eng::Texture2D> makeSplat(int kind) {
  namespace paint = eng::paint;
  constexpr int kSize = 256;
  auto tex = std::make_shared<eng::Texture2D>(kSize, kSize);
  paint::Painter p(*tex);
  const paint::Brush white(eng::Color::white());
  const eng::Vec2 c{128, 128};
  // A lumpy blob: a ring of points at wandering radii, joined smoothly.
  constexpr int kLobes = 14;
  std::vector<eng::Vec2> ring;
  for (int i = 0; i < kLobes; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / kLobes;
    const float r = 52 + 22 * hash(i, kind);
    ring.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  paint::Path blob;
  blob.moveTo((ring[0] + ring[1]) * 0.5f);
  // Ring points are only control points; the curve passes through the midpoints between them,
  // which keeps the joins smooth. The last step wraps to ring[0] and ends on the starting
  // midpoint.
  for (int i = 1; i <= kLobes; ++i) blob.quadTo(ring[i % kLobes], (ring[i % kLobes] + ring[(i + 1) % kLobes]) * 0.5f);
  blob.close();
  p.fill(blob, white);
  // Streaks thrown out from the middle, each ending in a drop, and loose droplets.
  for (int i = 0; i < 9; ++i) {
    // Each streak stays in its own 40 degree sector: i = 2 with a hash of 0.5 gives 100 degrees.
    const float a = 6.2831853f * (static_cast<float>(i) + hash(i, kind + 7)) / 9;
    // At most 115 long plus a drop of radius 11 reaches 126, just inside the 128 from centre to
    // edge.
    const float len = 70 + 45 * hash(i, kind + 3);
    const eng::Vec2 dir{std::cos(a), std::sin(a)};
    const eng::Vec2 end = c + dir * len;
    p.stroke(paint::Path::curve(c + dir * 40.0f, c + dir * 55.0f, end - dir * 10.0f, end), 7 + 5 * hash(i, kind + 5),
             white);
    p.fill(paint::Path::circle(end, 6 + 5 * hash(i, kind + 9)), white);
  }
  for (int i = 0; i < 12; ++i) {
    const float a = 6.2831853f * hash(i, kind + 11);
    const float d = 85 + 35 * hash(i, kind + 13);
    p.fill(paint::Path::circle({c.x + d * std::cos(a), c.y + d * std::sin(a)}, 2 + 4 * hash(i, kind + 17)), white);
  }
  tex->apply();
  return tex;
}

}  // namespace

std::shared_ptr<eng::Texture2D> splat(int kind) {
  static const std::array<std::shared_ptr<eng::Texture2D>, kSplatKinds> all = [] {
    std::array<std::shared_ptr<eng::Texture2D>, kSplatKinds> a;
    for (int k = 0; k < kSplatKinds; ++k) a[static_cast<size_t>(k)] = makeSplat(k);
    return a;
  }();
  // The second modulo brings negative kinds into range: -1 gives 3, and 5 gives 1.
  return all[static_cast<size_t>(((kind % kSplatKinds) + kSplatKinds) % kSplatKinds)];
}

std::shared_ptr<eng::Texture2D> hueWheel() {
  static const std::shared_ptr<eng::Texture2D> tex = [] {
    constexpr int kSize = 256;
    auto t = std::make_shared<eng::Texture2D>(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const float dx = (static_cast<float>(x) + 0.5f) / kSize - 0.5f, dy = (static_cast<float>(y) + 0.5f) / kSize - 0.5f;
        const float r = std::sqrt(dx * dx + dy * dy);
        float h = std::atan2(dy, dx) / 6.2831853f;
        if (h < 0) h += 1;
        // Full colour at the rim, softening toward a white middle.
        const float s = std::min(1.0f, r / 0.3f);
        const eng::Color c = eng::Color::hsvToRgb(h, s, 1);
        // Alpha falls from 1 to 0 between radius 0.49 and 0.5, about 2.5 pixels, to soften the
        // rim; 0.495 gives 0.5.
        const float a = r > 0.5f ? 0 : (r > 0.49f ? (0.5f - r) * 100 : 1);
        t->setPixel(x, y, eng::toRgba8(c.r, c.g, c.b, a));
      }
    t->apply();
    return t;
  }();
  return tex;
}

std::shared_ptr<eng::Texture2D> bricks() {
  static const std::shared_ptr<eng::Texture2D> tex = [] {
    constexpr int w = 256, h = 256, rows = 8, cols = 4;
    auto t = std::make_shared<eng::Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const int row = y * rows / h;
        const int shifted = x + (row % 2) * (w / cols / 2);
        // Odd rows shift by half a brick, 32 pixels, so their last brick runs past the right edge.
        // The modulo gives it column 0 again, matching the tone of its other half at the left edge
        // when the picture repeats.
        const int col = (shifted * cols / w) % cols;
        const bool mortar = y % (h / rows) < 3 || shifted % (w / cols) < 3;
        const float tone = 0.88f + 0.12f * hash(row * 7 + col, 3);
        const float grain = 0.96f + 0.04f * hash(x * 31 + y, 5);
        const eng::Color c = mortar ? eng::Color{0.86f, 0.83f, 0.80f, 1}
                                    : eng::Color{0.74f * tone * grain, 0.42f * tone * grain, 0.34f * tone * grain, 1};
        t->setPixel(x, y, eng::toRgba8(c.r, c.g, c.b));
      }
    t->setWrap(eng::WrapMode::Repeat);
    t->apply();
    return t;
  }();
  return tex;
}

}  // namespace calmora::paint_art
