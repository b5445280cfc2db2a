/*
 * Paints the ball pictures in code, texel by texel. The basketball and football turn each texel
 * into a direction on the sphere and colour it by its distance from a seam or patch, with smooth
 * and mix softening the edges; the pool ball is coloured row by row and the net is a flat
 * repeating tile. The three fixed pictures are made once and shared by their callers, while
 * poolBall makes a new texture on each call.
 */
#include "game/toys/common/ball_textures.h"

#include "engine/core/math/vec3.h"
#include "engine/render/paint/painter.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace calmora::ball_textures {
namespace {

constexpr float kPi = 3.14159265f;
constexpr int kW = 256, kH = 128;

eng::Rgba8 rgba(eng::Color c) { return eng::toRgba8(c.r, c.g, c.b, c.a); }
eng::Color mix(eng::Color a, eng::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// The direction on the sphere that texel (x, y) shows.
eng::Vec3 dirAt(int x, int y) {
  // The half-texel shift samples texel centres. u goes once round the sphere and v from pole to
  // pole, with row 0 next to the -y pole.
  const float u = (static_cast<float>(x) + 0.5f) / kW * 2 * kPi;
  const float v = (static_cast<float>(y) + 0.5f) / kH * kPi;
  return {std::sin(v) * std::sin(u), -std::cos(v), std::sin(v) * std::cos(u)};
}
// An S-shaped step from 0 at e0 to 1 at e1, flat at both ends; e0 and e1 must differ, since their
// difference is the divisor.
float smooth(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}
// Takes over the painted texture, so it has to come last. Repeat wrapping joins the picture's left
// and right edges round the ball and lets the net tile.
std::shared_ptr<eng::Texture2D> finish(eng::Texture2D&& t) {
  t.setWrap(eng::WrapMode::Repeat);
  t.apply();
  return std::make_shared<eng::Texture2D>(std::move(t));
}

}  // namespace

std::shared_ptr<eng::Texture2D> basketball() {
  static const auto tex = [] {
    eng::Texture2D t(kW, kH);
    const eng::Color leather{0.93f, 0.46f, 0.18f, 1}, seam{0.18f, 0.10f, 0.08f, 1};
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const eng::Vec3 d = dirAt(x, y);
        // Seams: the equator, the meridian through the poles both ways, and two curves.
        float dist = std::min({std::abs(d.y), std::abs(d.x), std::abs(d.z * 0.8f - d.y * d.y * 0.9f + 0.12f)});
        // The first curve mirrored in z: on the equator the two pass through z = -0.15 and z =
        // 0.15.
        dist = std::min(dist, std::abs(-d.z * 0.8f - d.y * d.y * 0.9f + 0.12f));
        const float pebble = 0.94f + 0.06f * std::sin(static_cast<float>(x * 7 + y * 13) * 1.7f);
        // Pure seam up to a distance of 0.012 and pure leather from 0.03; the pebble factor varies
        // the leather's brightness between 0.88 and 1.
        eng::Color c = mix(seam, leather * pebble, smooth(0.012f, 0.03f, dist));
        c.a = 1;
        t.setPixel(x, y, rgba(c));
      }
    return finish(std::move(t));
  }();
  return tex;
}

std::shared_ptr<eng::Texture2D> football() {
  static const auto tex = [] {
    eng::Texture2D t(kW, kH);
    // The twelve patches sit at an icosahedron's corners.
    const float g = (1 + std::sqrt(5.0f)) / 2;
    eng::Vec3 corners[12] = {{-1, g, 0}, {1, g, 0}, {-1, -g, 0}, {1, -g, 0}, {0, -1, g}, {0, 1, g},
                             {0, -1, -g}, {0, 1, -g}, {g, 0, -1}, {g, 0, 1}, {-g, 0, -1}, {-g, 0, 1}};
    // At unit length the dot product with a direction is the cosine of the angle between them, so
    // the largest one belongs to the nearest corner.
    for (auto& c : corners) c = c.normalized();
    const eng::Color white{0.97f, 0.97f, 0.95f, 1}, patch{0.16f, 0.17f, 0.22f, 1};
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const eng::Vec3 d = dirAt(x, y);
        float best = -1;
        for (const auto& c : corners) best = std::max(best, eng::dot(d, c));
        // Rounding can push the dot product just past 1, where acos would give NaN.
        const float a = std::acos(std::clamp(best, -1.0f, 1.0f));
        // Each patch is a round spot of about 0.3 radians, or 17 degrees, blending to white by
        // 0.33.
        eng::Color c = mix(patch, white, smooth(0.30f, 0.33f, a));
        // Faint seams between the white panels.
        if (a > 0.36f && std::fmod(a * 9.0f, 1.0f) < 0.05f) c = c * 0.9f;
        c.a = 1;
        t.setPixel(x, y, rgba(c));
      }
    return finish(std::move(t));
  }();
  return tex;
}

std::shared_ptr<eng::Texture2D> poolBall(eng::Color color, bool stripe, int number) {
  eng::Texture2D t(kW, kH);
  const eng::Color white{0.98f, 0.97f, 0.94f, 1};
  for (int y = 0; y < kH; ++y) {
    const float lat = std::abs((static_cast<float>(y) + 0.5f) / kH - 0.5f);  // 0 at the equator
    // lat reaches 0.5 at the poles, so the colour fills a band to about 31 degrees on either side
    // of the equator, and white caps begin at about 34.
    const eng::Color c = !stripe ? color : mix(color, white, smooth(0.17f, 0.19f, lat));
    for (int x = 0; x < kW; ++x) t.setPixel(x, y, rgba(c));
  }
  // A number of zero or less leaves the ball without discs or a label.
  if (number > 0) {
    eng::paint::Painter p(t);
    const std::string label = std::to_string(number);
    // A quarter and three quarters of the way round are opposite sides of the ball.
    for (float cx : {kW * 0.25f, kW * 0.75f}) {
      p.fill(eng::paint::Path::circle({cx, kH * 0.5f}, 15), eng::paint::Brush(white));
      const float size = 19;
      const float w = p.measureText(label, size);
      p.text(label, {cx - w * 0.5f, kH * 0.5f - size * 0.36f}, size, eng::paint::Brush(eng::Color{0.1f, 0.1f, 0.12f, 1}));
    }
  }
  return finish(std::move(t));
}

std::shared_ptr<eng::Texture2D> netMesh() {
  static const auto tex = [] {
    constexpr int n = 64;
    eng::Texture2D t(n, n);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        // Two sets of diagonal cords crossing in diamonds.
        const float a = std::abs(std::fmod(static_cast<float>(x + y) + 0.5f, 16.0f) - 8) / 8;
        // x - y can be as low as -63, and fmod would keep the minus sign; adding n makes it
        // positive. As 64 is a multiple of 16, the cords do not shift and still meet across the
        // tile's edges.
        const float b = std::abs(std::fmod(static_cast<float>(x - y + n) + 0.5f, 16.0f) - 8) / 8;
        const float cord = std::max(smooth(0.75f, 0.95f, a), smooth(0.75f, 0.95f, b));
        t.setPixel(x, y, eng::toRgba8(1, 1, 1, cord));
      }
    return finish(std::move(t));
  }();
  return tex;
}

}  // namespace calmora::ball_textures
