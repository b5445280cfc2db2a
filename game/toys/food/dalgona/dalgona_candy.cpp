#include "game/toys/food/dalgona/dalgona_candy.h"

#include "engine/render/mesh_builders.h"
#include "engine/render/paint/painter.h"
#include "engine/render/paint/path.h"
#include "engine/render/texture2d.h"
#include "game/toys/common/scatter_hash.h"

#include <algorithm>
#include <cmath>

namespace calmora::dalgona {
namespace {

using eng::Color;
using eng::Vec2;
namespace paint = eng::paint;

constexpr float kPi = 3.14159265f;
constexpr float kInner = 0.48f;  // the notches' depth, of the points' radius
constexpr float kThick = 0.05f;

eng::Mesh slab(const std::vector<Vec2>& outline) {
  eng::Mesh m = eng::meshes::extrude(outline, {.depth = kThick, .bevel = 0.012f, .bevelSegments = 2});
  // The disc's picture wherever a piece lies, so the chunks read as one candy until they part.
  auto& uv = m.editUvs();
  const auto& p = m.positions();
  uv.resize(p.size());
  for (std::size_t i = 0; i < p.size(); ++i) uv[i] = {0.5f + p[i].x / (2 * kCandy), 0.5f + p[i].y / (2 * kCandy)};
  return m;
}

Vec2 polar(float angle, float radius) { return {std::cos(angle) * radius, std::sin(angle) * radius}; }
float cornerAngle(int i) { return kPi / 2 + static_cast<float>(i) * kPi / 5; }

}  // namespace

std::vector<Vec2> starOutline() {
  std::vector<Vec2> pts;
  for (int i = 0; i < 10; ++i) pts.push_back(polar(cornerAngle(i), i % 2 == 0 ? kStar : kStar * kInner));
  return pts;
}

// All ten edges are the same length, so a tenth of the way round is one edge.
Vec2 alongOutline(float t, Vec2* direction) {
  const std::vector<Vec2> o = starOutline();
  t -= std::floor(t);
  const float e = t * 10;
  const int i = std::min(static_cast<int>(e), 9);
  const Vec2 a = o[static_cast<std::size_t>(i)], b = o[static_cast<std::size_t>((i + 1) % 10)];
  if (direction) *direction = (b - a).normalized();
  return a + (b - a) * (e - static_cast<float>(i));
}

int cellAt(float t) {
  t -= std::floor(t);
  return std::min(static_cast<int>(t * 10) / 2, kCells - 1);
}

eng::Mesh starMesh() { return slab(starOutline()); }

// Notch `cell` runs from point 2 x cell through the inner corner to the next point; the chunk
// goes from there straight out to the rim and round it back.
eng::Mesh cellMesh(int cell) {
  const std::vector<Vec2> o = starOutline();
  const int a = 2 * cell, b = (2 * cell + 2) % 10;
  std::vector<Vec2> pts{o[static_cast<std::size_t>(a)], o[static_cast<std::size_t>(a + 1)], o[static_cast<std::size_t>(b)]};
  const float from = cornerAngle(2 * cell + 2), to = cornerAngle(2 * cell);
  constexpr int kArc = 18;
  for (int k = 0; k <= kArc; ++k)
    pts.push_back(polar(from + (to - from) * static_cast<float>(k) / kArc, kCandy));
  return slab(pts);
}

std::shared_ptr<eng::Texture2D> honeycomb() {
  auto t = std::make_shared<eng::Texture2D>(512, 512);
  paint::Painter p(*t);
  const Vec2 c{256, 256};
  p.fill(paint::Path::circle(c, 256),
         paint::Brush::radial(c + Vec2{-40, 40}, 300, {0.93f, 0.66f, 0.30f, 1}, {0.72f, 0.42f, 0.14f, 1}));
  // Bubbles of the honeycomb: light rims and dark centres.
  for (int n = 0; n < 700; ++n) {
    const std::uint32_t h = scatterHash(static_cast<std::uint32_t>(n) + 77u);
    const Vec2 at{static_cast<float>(h % 512), static_cast<float>((h >> 9) % 512)};
    const float r = 1.5f + static_cast<float>((h >> 20) % 50) / 10.0f;
    p.fill(paint::Path::circle(at, r), paint::Brush(Color{0.55f, 0.30f, 0.08f, 0.35f}));
    p.fill(paint::Path::circle(at + Vec2{-r * 0.3f, r * 0.3f}, r * 0.4f), paint::Brush(Color{1, 0.88f, 0.6f, 0.35f}));
  }
  p.stroke(paint::Path::circle(c, 250), 8, paint::Brush(Color{0.60f, 0.33f, 0.10f, 0.6f}));
  t->apply();
  return t;
}

}  // namespace calmora::dalgona
