/*
 * Paints the illusion's round pictures into square textures and keeps them as sprites for the rest
 * of the run. Each painter clears its texture, clips to the circle, lays a ground colour and fills
 * curved polygons over it, then lifts the clip and hands over to finish() for the shared rim and
 * the sprite. The list is built on the first call to all(), and its order is the order in which
 * the fades step through it.
 */
#include "game/toys/calm/illusion/illusion_pictures.h"

#include "engine/render/paint/painter.h"
#include "engine/render/paint/path.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"

#include <cmath>
#include <vector>

namespace calmora::illusion_pictures {
namespace {

namespace paint = eng::paint;
using eng::Color;
using eng::Vec2;

constexpr int kSize = 512;
constexpr float kPi = 3.14159265f;
const Vec2 kCentre{kSize / 2.0f, kSize / 2.0f};
// About 251 pixels, which leaves a clear margin of some 5 pixels around the disc.
constexpr float kRadius = kSize * 0.49f;

// One arm of a logarithmic spiral: the band between angle offsets `a0` and `a1` (radians) as it
// winds out from the centre, `twist` radians per doubling of the radius.
paint::Path spiralArm(float a0, float a1, float twist) {
  std::vector<Vec2> pts;
  const int steps = 90;
  // The inner radius can't be 0, as the ratio below divides by it. The outer one overshoots the
  // disc by 5% so that the clip trims the arm's end to the rim.
  const float rMin = 2, rMax = kRadius * 1.05f;
  for (int side = 0; side < 2; ++side)
    for (int i = 0; i <= steps; ++i) {
      // The first pass runs outward along a0 and the second back inward along a1, so the points
      // form one closed outline without crossing over.
      const float k = static_cast<float>(side == 0 ? i : steps - i) / steps;
      // The radius grows by an equal ratio per step, so halfway along it is only about 23 pixels,
      // and points are dense near the centre where the curve is tight.
      const float r = rMin * std::pow(rMax / rMin, k);
      // With twist 2.2, radius 8 is two doublings from 2 and turns the arm by 4.4 radians. A
      // negative twist winds it the other way.
      const float a = (side == 0 ? a0 : a1) + twist * std::log2(r / rMin);
      pts.push_back(kCentre + Vec2{std::cos(a) * r, std::sin(a) * r});
    }
  return paint::Path::polygon(pts);
}

std::shared_ptr<eng::Sprite> finish(std::shared_ptr<eng::Texture2D> tex, paint::Painter& p) {
  // A soft vignette toward the rim and a clean edge.
  p.fill(paint::Path::circle(kCentre, kRadius),
         paint::Brush::radial(kCentre, kRadius, kRadius, {{0, Color{0, 0, 0, 0}}, {0.8f, Color{0, 0, 0, 0}}, {1, Color{0, 0, 0, 0.35f}}}));
  // A stroke 4 wide centred 2 inside the edge ends exactly on the rim.
  p.stroke(paint::Path::circle(kCentre, kRadius - 2), 4, paint::Brush(Color{1, 1, 1, 0.5f}));
  // Comes after the last stroke, so the sprite is made from the finished picture.
  tex->apply();
  return eng::Sprite::fromTexture(tex, 100);
}

std::shared_ptr<eng::Sprite> spiral(int arms, float twist, Color a, Color b) {
  auto tex = std::make_shared<eng::Texture2D>(kSize, kSize);
  paint::Painter p(*tex);
  p.clear(Color::clear());
  p.save();
  p.clipTo(paint::Path::circle(kCentre, kRadius));
  p.fill(paint::Path::circle(kCentre, kRadius), paint::Brush(b));
  const float step = 2 * kPi / static_cast<float>(arms);
  // Each arm fills half its step: with 10 arms, 18 of every 36 degrees, and the ground shows as
  // equal bands between.
  for (int i = 0; i < arms; ++i) p.fill(spiralArm(step * static_cast<float>(i), step * (static_cast<float>(i) + 0.5f), twist), paint::Brush(a));
  p.restore();
  return finish(tex, p);
}

// Rings of alternating tiles, each ring turned half a tile from the last: a flowing tunnel.
std::shared_ptr<eng::Sprite> tunnel(Color a, Color b) {
  auto tex = std::make_shared<eng::Texture2D>(kSize, kSize);
  paint::Painter p(*tex);
  p.clear(Color::clear());
  p.save();
  p.clipTo(paint::Path::circle(kCentre, kRadius));
  p.fill(paint::Path::circle(kCentre, kRadius), paint::Brush(b));
  // Must be even: the loop fills every second tile, 12 of 24, and an odd count would put two
  // filled tiles side by side at the seam.
  const int tiles = 24;
  float r = kRadius * 1.05f;
  for (int ring = 0; r > 3; ++ring) {
    // Each ring is 0.84 times the size of the one outside it, so ring widths shrink in proportion
    // toward the centre; about 26 rings fit before the radius drops to 3.
    const float r2 = r * 0.84f;
    for (int t = 0; t < tiles; t += 2) {
      // A tile is 15 degrees, so each ring shifts by 7.5, and after two rings filled and empty
      // places have swapped.
      const float a0 = (static_cast<float>(t) + 0.5f * static_cast<float>(ring)) * 2 * kPi / tiles;
      const float a1 = a0 + 2 * kPi / tiles;
      std::vector<Vec2> pts;
      for (int i = 0; i <= 6; ++i) {
        const float a = a0 + (a1 - a0) * static_cast<float>(i) / 6;
        pts.push_back(kCentre + Vec2{std::cos(a) * r, std::sin(a) * r});
      }
      for (int i = 6; i >= 0; --i) {
        // The inner edge is walked backward to close the outline, and turned 0.08 radians, about
        // 4.6 degrees, to slant the tile.
        const float a = a0 + (a1 - a0) * static_cast<float>(i) / 6 + 0.08f;
        pts.push_back(kCentre + Vec2{std::cos(a) * r2, std::sin(a) * r2});
      }
      p.fill(paint::Path::polygon(pts), paint::Brush(a));
    }
    r = r2;
  }
  p.restore();
  return finish(tex, p);
}

// A rainbow swirl: many thin arms, each a colour of the wheel.
std::shared_ptr<eng::Sprite> rainbow() {
  auto tex = std::make_shared<eng::Texture2D>(kSize, kSize);
  paint::Painter p(*tex);
  p.clear(Color::clear());
  p.save();
  p.clipTo(paint::Path::circle(kCentre, kRadius));
  p.fill(paint::Path::circle(kCentre, kRadius), paint::Brush(Color{0.10f, 0.08f, 0.16f, 1}));
  const int arms = 12;
  const float step = 2 * kPi / arms;
  for (int i = 0; i < arms; ++i) {
    const Color c = eng::Color::hsvToRgb(static_cast<float>(i) / arms, 0.55f, 1.0f);
    // Each arm covers 0.62 of its 30 degree step, leaving a dark gap of about 11 degrees between
    // neighbouring hues.
    p.fill(spiralArm(step * static_cast<float>(i), step * (static_cast<float>(i) + 0.62f), 1.9f), paint::Brush(c));
  }
  // Painted after the arms, to cover the crowded centre with a dark hub about 15 pixels in radius.
  p.fill(paint::Path::circle(kCentre, kRadius * 0.06f), paint::Brush(Color{0.10f, 0.08f, 0.16f, 1}));
  p.restore();
  return finish(tex, p);
}

}  // namespace

const std::vector<std::shared_ptr<eng::Sprite>>& all() {
  // The reference returned stays valid for the whole run, and repeat calls paint nothing.
  static const std::vector<std::shared_ptr<eng::Sprite>> pictures = [] {
    std::vector<std::shared_ptr<eng::Sprite>> v;
    v.push_back(spiral(10, 2.2f, Color{0.12f, 0.10f, 0.18f, 1}, Color{0.97f, 0.95f, 0.92f, 1}));
    v.push_back(rainbow());
    v.push_back(tunnel(Color{0.18f, 0.22f, 0.42f, 1}, Color{0.95f, 0.84f, 0.62f, 1}));
    v.push_back(spiral(6, -1.4f, Color{0.94f, 0.48f, 0.55f, 1}, Color{0.99f, 0.90f, 0.82f, 1}));
    return v;
  }();
  return pictures;
}

}  // namespace calmora::illusion_pictures
