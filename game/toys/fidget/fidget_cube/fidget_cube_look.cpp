/*
 * Each pattern function fills a square canvas, draws its motif, puts the inner frame on top and
 * calls apply() after the last pixel is written. designTextures() runs them on first use and keeps
 * the results for the life of the program. designPictures() then makes picker tiles from copies of
 * those textures in the same order, so one index means the same design in both lists.
 * ballTexture() is cached in the same way, while gearMesh() builds a new mesh at each call.
 */
#include "game/toys/fidget/fidget_cube/fidget_cube_look.h"

#include "engine/render/mesh_builders.h"
#include "engine/render/paint/painter.h"
#include "engine/render/paint/path.h"
#include "engine/render/texture_procedural.h"

#include <cmath>
#include <random>

namespace calmora::fidget_cube_look {
namespace {

namespace paint = eng::paint;
using eng::Color;

// Stripe widths, chip radii, the dot radius and the frame's inset are plain pixel counts, so
// changing this size alters the look of the patterns as well as their resolution.
constexpr int kSize = 256;
constexpr float kPi = 3.14159265f;

std::shared_ptr<eng::Texture2D> canvas() { return std::make_shared<eng::Texture2D>(kSize, kSize); }

// A light inner frame: the faces read as faces on every design.
void frame(paint::Painter& p, Color c) {
  p.stroke(paint::Path::roundedRect({14, 14, kSize - 28.0f, kSize - 28.0f}, 30), 5, paint::Brush(c), 0.55f);
}

std::shared_ptr<eng::Texture2D> mintTerrazzo() {
  auto tex = canvas();
  paint::Painter p(*tex);
  p.clear(Color{0.60f, 0.85f, 0.77f, 1});
  // The fixed seed repeats the same chips on each run. Adding or reordering a draw in the loop
  // moves every chip after it.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> u(0, 1);
  const Color chips[] = {{0.99f, 0.97f, 0.92f, 1}, {1.0f, 0.70f, 0.66f, 1}, {0.40f, 0.70f, 0.66f, 1}, {1.0f, 0.86f, 0.6f, 1}};
  for (int i = 0; i < 140; ++i) {
    // Multiplying two draws favours small chips: 0.5 and 0.5 give 2.5 + 0.25 * 9 = 4.75 pixels,
    // while the limit is 11.5.
    float x = u(rng) * kSize, y = u(rng) * kSize, r = 2.5f + u(rng) * u(rng) * 9;
    p.fill(paint::Path::ellipse({x, y}, r, r * (0.6f + 0.4f * u(rng))), paint::Brush(chips[i % 4]));
  }
  frame(p, Color::white());
  tex->apply();
  return tex;
}

std::shared_ptr<eng::Texture2D> peachStripes() {
  auto tex = canvas();
  paint::Painter p(*tex);
  p.clear(Color{1.0f, 0.90f, 0.82f, 1});
  const float w = 24;
  // Each band shifts right by 256 over the full height, a 45 degree slant. Negative starts are
  // needed to fill the corner this leaves: i = -5 starts at x = -240 and arrives at x = 16 when y
  // = 256.
  for (int i = -12; i < 12; ++i) {
    float x = static_cast<float>(i) * w * 2;
    eng::Vec2 band[] = {{x, 0}, {x + w, 0}, {x + w + kSize, static_cast<float>(kSize)}, {x + kSize, static_cast<float>(kSize)}};
    p.fill(paint::Path::polygon(band), paint::Brush(Color{1.0f, 0.70f, 0.60f, 1}));
  }
  frame(p, Color{1, 0.97f, 0.93f, 1});
  tex->apply();
  return tex;
}

std::shared_ptr<eng::Texture2D> lavenderDots() {
  auto tex = canvas();
  paint::Painter p(*tex);
  p.clear(Color{0.74f, 0.69f, 0.95f, 1});
  const float step = kSize / 6.0f;
  for (int row = 0; row <= 6; ++row)
    for (int col = 0; col <= 6; ++col) {
      // Odd rows shift by half a step, about 21 pixels. In even rows column 6 lands on x = 256, so
      // the dots cut by the right edge complete those cut at x = 0.
      float x = col * step + (row % 2 ? step / 2 : 0), y = row * step;
      p.fill(paint::Path::circle({x, y}, 11), paint::Brush(Color{0.99f, 0.97f, 1.0f, 1}));
    }
  frame(p, Color::white());
  tex->apply();
  return tex;
}

std::shared_ptr<eng::Texture2D> skyMarble() {
  auto tex = std::make_shared<eng::Texture2D>(
      eng::proctex::softNoise(kSize, kSize, 64, 11, {132, 190, 240, 255}, {236, 246, 255, 255}, 4));
  // Veins: where the noise crosses its middle, a thin white line.
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      eng::Rgba8 c = tex->getPixel(x, y);
      float v = c.b / 255.0f;
      // The two noise colours have red 132 and 236, whose midpoint 184 is 0.72 of 255. The curve
      // is close to 1 there and falls to about 0.14 at red 200, which keeps the vein thin.
      float vein = std::exp(-std::pow((c.r / 255.0f - 0.72f) * 22.0f, 2.0f));
      auto mix = [&](std::uint8_t ch) {
        return static_cast<std::uint8_t>(std::min(255.0f, ch + (255 - ch) * vein * 0.8f * v));
      };
      tex->setPixel(x, y, {mix(c.r), mix(c.g), mix(c.b), 255});
    }
  paint::Painter p(*tex);
  frame(p, Color::white());
  tex->apply();
  return tex;
}

std::shared_ptr<eng::Texture2D> lemonGingham() {
  auto tex = canvas();
  paint::Painter p(*tex);
  p.clear(Color{1.0f, 0.97f, 0.84f, 1});
  const float w = kSize / 8.0f;
  const Color band{1.0f, 0.85f, 0.48f, 1};
  // Bands start at 0, 64, 128 and 192 and are 32 wide, so bands and gaps are equal and the last
  // gap ends exactly at 256.
  for (int i = 0; i < 8; i += 2) {
    p.fill(paint::Path::rect({i * w, 0, w, static_cast<float>(kSize)}), paint::Brush(band), 0.55f);
    p.fill(paint::Path::rect({0, i * w, static_cast<float>(kSize), w}), paint::Brush(band), 0.55f);
  }
  frame(p, Color::white());
  tex->apply();
  return tex;
}

std::shared_ptr<eng::Sprite> tileOf(const eng::Texture2D& design) {
  // Works on a copy because the design texture is also the one the cube wears.
  auto tex = std::make_shared<eng::Texture2D>(design);
  eng::Texture2D mask = eng::proctex::roundedRectMask(design.width(), design.height(), design.width() * 0.22f, 1.5f);
  for (int y = 0; y < tex->height(); ++y)
    for (int x = 0; x < tex->width(); ++x) {
      eng::Rgba8 c = tex->getPixel(x, y);
      // The mask's alpha replaces the pixel's own instead of scaling it, which suits designs
      // painted fully opaque.
      c.a = mask.getPixel(x, y).a;
      tex->setPixel(x, y, c);
    }
  tex->apply();
  return eng::Sprite::fromTexture(tex);
}

}  // namespace

const std::vector<std::shared_ptr<eng::Texture2D>>& designTextures() {
  static const std::vector<std::shared_ptr<eng::Texture2D>> all = {mintTerrazzo(), peachStripes(), lavenderDots(),
                                                                   skyMarble(), lemonGingham()};
  return all;
}

const std::vector<std::shared_ptr<eng::Sprite>>& designPictures() {
  static const std::vector<std::shared_ptr<eng::Sprite>> all = [] {
    std::vector<std::shared_ptr<eng::Sprite>> v;
    for (const auto& t : designTextures()) v.push_back(tileOf(*t));
    return v;
  }();
  return all;
}

std::shared_ptr<eng::Texture2D> ballTexture() {
  static const std::shared_ptr<eng::Texture2D> tex = [] {
    auto t = std::make_shared<eng::Texture2D>(128, 64);
    paint::Painter p(*t);
    // An even number of segments keeps the colours alternating where the texture's left and right
    // edges meet on the sphere.
    p.clear(kCoral);
    // Six segments of the longitude alternate, with a cream band round the middle.
    for (int i = 0; i < 6; i += 2)
      p.fill(paint::Path::rect({i * 128 / 6.0f, 0, 128 / 6.0f, 64}), paint::Brush(kSun));
    p.fill(paint::Path::rect({0, 27, 128, 10}), paint::Brush(kCream));
    t->apply();
    return t;
  }();
  return tex;
}

eng::Mesh gearMesh(float radius, float width, int teeth) {
  std::vector<eng::Vec2> outline;
  const float inner = radius * 0.86f;
  for (int i = 0; i < teeth; ++i) {
    float a = 2 * kPi * i / teeth, step = 2 * kPi / teeth;
    // A broad tooth with rounded shoulders: the wheel reads as a knurled roller, not a comb.
    for (auto [f, r] : {std::pair{0.0f, inner}, {0.1f, inner}, {0.22f, radius * 0.96f}, {0.3f, radius},
                        {0.5f, radius}, {0.58f, radius * 0.96f}, {0.7f, inner}, {0.8f, inner}}) {
      // The fractions rise from 0 to 0.8 of a tooth's step, so the points run round the wheel in
      // order and the next tooth closes the gap at the inner radius. With 11 teeth the outline has
      // 88 points.
      float t = a + f * step;
      outline.push_back({std::cos(t) * r, std::sin(t) * r});
    }
  }
  eng::meshes::ExtrudeOptions o;
  o.depth = width;
  o.bevel = width * 0.18f;
  o.bevelSegments = 3;
  o.smoothAngle = 30;
  eng::Mesh m = eng::meshes::extrude(outline, o);
  // The wheel's axis from Z to X.
  for (auto& v : m.editPositions()) v = {v.z, v.y, -v.x};
  // Normals take the same quarter turn as the positions, or the lighting would not match the
  // shape. It is a pure rotation, with Z going to X and X to -Z, so the triangles keep their
  // winding.
  for (auto& n : m.editNormals()) n = {n.z, n.y, -n.x};
  m.recalculateBounds();
  return m;
}

}  // namespace calmora::fidget_cube_look
