/*
 * Draws the shared shapes and shading that the icon painters are composed of. Solid objects pass
 * through the mask overload of Kit::body, which lays down shadow, gradient, light rim and shade in
 * that order. The Kit keeps the transform it was built with, and designOffset compares it with the
 * painter's current one, so light and shadow hold their direction while a painter rotates a part.
 * The static builders return paths and draw nothing.
 */
#include "game/app/icons/icon_kit.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace calmora::icons {
namespace {

constexpr Vec2 kLight{-0.55f, 0.835f};
constexpr Color kDeep = rgb(0x3E3558);

}  // namespace

// Moves each channel by the share |k|, capped at 1, and keeps alpha. A channel of 0.5 with k =
// 0.32 becomes 0.5 + 0.5 * 0.32 = 0.66.
Color tint(Color c, float k) {
  Color target = k >= 0 ? pal::white : kDeep;
  float t = std::min(std::fabs(k), 1.0f);
  return {c.r + (target.r - c.r) * t, c.g + (target.g - c.g) * t, c.b + (target.b - c.b) * t, c.a};
}

void glyph(Kit& k, const Path& path, float width, Color c) {
  auto m = k.p.strokeMaskOf(path, width);
  // The path's bounds leave out the stroke, so they grow by half the width on each side; a width
  // of 20 adds 10 all round.
  Rect b = path.controlBounds();
  k.body(m, {b.x - width / 2, b.y - width / 2, b.width + width, b.height + width}, c);
}

Kit::Kit(eng::paint::Painter& painter) : p(painter), design_(painter.transform()) {}

Vec2 Kit::lightDir() const { return designOffset(kLight).normalized(); }

// Goes from design space to the device and back through the inverse of the current transform.
// Inside a part scaled by 2, {1, 0} comes back as {0.5, 0}, which the painter then doubles again.
Vec2 Kit::designOffset(Vec2 offset) const {
  return p.transform().inverse().applyVector(design_.applyVector(offset));
}

void Kit::tile(Color bg) {
  Path t = Path::roundedRect({8, 12, 240, 236}, 56);
  // Drawn before the clip below, since the shadow falls 4 units lower than the tile and would be
  // cut off. The clip is not undone here, so it holds for the rest of the icon.
  p.dropShadow(t, {{0, -4}, 3.5f, kDeep.withAlpha(0.22f)});
  p.fill(t, Brush::linear({0, 248}, {0, 12}, tint(bg, 0.45f), tint(bg, -0.06f)));
  p.clipTo(t);
  p.fill(Path::ellipse({70, 200}, 130, 100), Brush::radial({70, 200}, 130, 100, {{0, pal::white.withAlpha(0.55f)},
                                                                                {1, pal::white.withAlpha(0)}}));
  p.rim(t, {{0, 1}, 7, 3, pal::white.withAlpha(0.6f)});
  p.rim(t, {{0, -1}, 6, 4, kDeep.withAlpha(0.06f)});
}

void Kit::body(const Path& shape, Color base, bool shadow) { body(p.fillMaskOf(shape), shape.controlBounds(), base, shadow); }

void Kit::body(const eng::paint::Mask& m, Rect b, Color base, bool shadow) {
  if (m.empty()) return;
  // Length of one design unit in current user units; it keeps blur and rim sizes steady when the
  // part is scaled.
  float userScale = designOffset({1, 0}).length();
  if (shadow) p.dropShadow(m, {designOffset({4, -7}), 5.5f * userScale, kDeep.withAlpha(0.24f)});
  float size = std::min(b.width, b.height);
  Vec2 light = lightDir(), c = b.center();
  // Half the diagonal, so the gradient spans the box whatever the light's angle: a 30 by 40 box
  // gives 25.
  float reach = 0.5f * std::sqrt(b.width * b.width + b.height * b.height);
  p.fillMask(m, Brush::linear(c + light * reach, c - light * reach, tint(base, 0.32f), tint(base, -0.08f)));
  // Rim depth is 12% of the shorter side, held between 3 and 14 design units. A ball of radius 26
  // gets 52 * 0.12 = 6.24, while a disc of radius 96 would get 23 and stops at 14.
  float depth = std::clamp(size * 0.12f, 3.0f * userScale, 14.0f * userScale);
  p.rim(m, {light, depth, depth * 0.55f, pal::white.withAlpha(0.5f)});
  p.rim(m, {-light, depth * 1.2f, depth * 0.7f, kDeep.withAlpha(0.16f)});
}

void Kit::flat(const Path& shape, Color c) {
  Rect b = shape.controlBounds();
  p.fill(shape, Brush::linear({0, b.yMax()}, {0, b.yMin()}, tint(c, 0.12f), tint(c, -0.05f)));
}

void Kit::line(const Path& path, Color c, float width) { p.stroke(path, width, c); }

void Kit::gloss(Vec2 c, float rx, float ry, float alpha) {
  p.fill(Path::ellipse(c, rx, ry),
         Brush::radial(c, rx, ry, {{0, pal::white.withAlpha(alpha)}, {0.55f, pal::white.withAlpha(alpha * 0.6f)},
                                   {1, pal::white.withAlpha(0)}}));
}

void Kit::ball(Vec2 c, float r, Color col, bool shadow) {
  body(Path::circle(c, r), col, shadow);
  gloss({c.x - r * 0.38f, c.y + r * 0.42f}, r * 0.32f, r * 0.22f);
}

void Kit::sparkle(Vec2 c, float r, Color col) {
  // The control points sit close to the centre, at 0.18 of r on both axes, which pulls the sides
  // inwards and leaves four thin points.
  float k = r * 0.18f;
  Path s;
  s.moveTo({c.x, c.y + r})
      .quadTo({c.x + k, c.y + k}, {c.x + r, c.y})
      .quadTo({c.x + k, c.y - k}, {c.x, c.y - r})
      .quadTo({c.x - k, c.y - k}, {c.x - r, c.y})
      .quadTo({c.x - k, c.y + k}, {c.x, c.y + r})
      .close();
  p.fill(s, col);
}

void Kit::motionArc(Vec2 c, float r, float a0, float a1, Color col, float width) {
  p.stroke(Path().arc(c, r, r, a0, a1), width, col);
}

Path Kit::drop(Vec2 b, float h) {
  // The round part has radius 0.36 h and rests on `b`: for h = 100 the drop is 72 wide with its
  // circle centred 36 above the bottom.
  float r = h * 0.36f;
  Vec2 c{b.x, b.y + r};
  Path d;
  d.moveTo({c.x, b.y + h})
      .cubicTo({c.x + r * 0.35f, b.y + h * 0.78f}, {c.x + r, c.y + r * 0.75f}, {c.x + r, c.y})
      .arc(c, r, r, 0, -kPi, true)
      .cubicTo({c.x - r, c.y + r * 0.75f}, {c.x - r * 0.35f, b.y + h * 0.78f}, {c.x, b.y + h})
      .close();
  return d;
}

Path Kit::star(Vec2 c, float outer, float inner, int n, float rot, float round) {
  std::vector<Vec2> pts;
  for (int i = 0; i < n * 2; ++i) {
    // Even steps take the outer radius and odd ones the inner, starting straight up. Five points
    // make ten corners 36 degrees apart.
    float a = kPi / 2 + rot + static_cast<float>(i) * kPi / static_cast<float>(n);
    float r = i % 2 == 0 ? outer : inner;
    pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return round > 0 ? roundedPolygon(pts, round) : Path::polygon(pts);
}

Path Kit::roundedPolygon(std::span<const Vec2> pts, float r) {
  Path out;
  const std::size_t n = pts.size();
  // Fewer than three points enclose no area, so the result is an empty path.
  if (n < 3) return out;
  for (std::size_t i = 0; i < n; ++i) {
    Vec2 prev = pts[(i + n - 1) % n], cur = pts[i], next = pts[(i + 1) % n];
    Vec2 d0 = (prev - cur), d1 = (next - cur);
    float l0 = d0.length(), l1 = d1.length();
    // Capped at half of both adjoining edges so that the curves of neighbouring corners cannot
    // overlap: an edge of 10 limits r = 8 to 5. Neighbouring points must differ, because the edge
    // vectors are divided by their lengths.
    float rr = std::min({r, l0 * 0.5f, l1 * 0.5f});
    Vec2 a = cur + d0 / l0 * rr, b = cur + d1 / l1 * rr;
    if (i == 0)
      out.moveTo(a);
    else
      out.lineTo(a);
    out.quadTo(cur, b);
  }
  return out.close();
}

Path Kit::gear(Vec2 c, float r, int teeth, float rot, float hole) {
  std::vector<Vec2> pts;
  float inner = r * 0.78f, step = 2 * kPi / static_cast<float>(teeth);
  for (int i = 0; i < teeth; ++i) {
    float a = rot + step * static_cast<float>(i);
    // Four corners per tooth: root, tip, tip, root. With 8 teeth a step is 45 degrees, so the tips
    // lie 0.2 * 1.2 * 45 = 10.8 degrees either side of the tooth's middle and the roots 19.4.
    for (auto [da, rr] : {std::pair{-0.36f, inner}, {-0.2f, r}, {0.2f, r}, {0.36f, inner}})
      pts.push_back({c.x + rr * std::cos(a + da * step * 1.2f), c.y + rr * std::sin(a + da * step * 1.2f)});
  }
  Path g = Path::polygon(pts);
  // `hole` is a share of r, so 0.3 of a radius of 80 cuts 24; zero or less leaves the gear solid.
  if (hole > 0) g.reversed(true).addCircle(c, r * hole).reversed(false);
  return g;
}

}  // namespace calmora::icons
