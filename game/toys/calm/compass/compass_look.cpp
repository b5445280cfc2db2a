#include "game/toys/calm/compass/compass_look.h"

#include "engine/render/paint/painter.h"
#include "engine/render/paint/path.h"
#include "engine/render/texture2d.h"

#include <array>
#include <cmath>

namespace calmora::compass_look {
namespace {

namespace paint = eng::paint;
using eng::Color;
using eng::Vec2;

constexpr int kSize = 512;
constexpr float kPi = 3.14159265f;

const Color kPaper{0.96f, 0.92f, 0.82f, 1};
const Color kInk{0.20f, 0.16f, 0.13f, 1};
const Color kRed{0.78f, 0.18f, 0.16f, 1};
const Color kTeal{0.18f, 0.38f, 0.42f, 1};

// Up on the card is north; `deg` runs clockwise from it.
Vec2 at(Vec2 c, float deg, float r) {
  const float a = deg * kPi / 180;
  return {c.x + std::sin(a) * r, c.y + std::cos(a) * r};
}

void point(paint::Painter& p, Vec2 c, float deg, float length, float width, Color lit, Color shade) {
  // Each point of the rose is two half-kites, one lit and one in shade, so it reads as raised.
  const Vec2 tip = at(c, deg, length), left = at(c, deg - 90, width), right = at(c, deg + 90, width);
  const std::array<Vec2, 3> a{c, tip, left}, b{c, right, tip};
  p.fill(paint::Path::polygon(a), paint::Brush(lit));
  p.fill(paint::Path::polygon(b), paint::Brush(shade));
}

}  // namespace

std::shared_ptr<eng::Texture2D> cardFace() {
  static const std::shared_ptr<eng::Texture2D> tex = [] {
    auto t = std::make_shared<eng::Texture2D>(kSize, kSize);
    paint::Painter p(*t);
    const Vec2 c{kSize / 2.0f, kSize / 2.0f};
    const float r = kSize * 0.5f;
    p.clear(kPaper);
    p.fill(paint::Path::circle(c, r), paint::Brush::radial(c, r, Color{0.99f, 0.96f, 0.88f, 1}, Color{0.90f, 0.84f, 0.72f, 1}));
    // Degree ring: a mark every 5 degrees, longer every 10 and 30.
    p.stroke(paint::Path::circle(c, r * 0.93f), 2.5f, paint::Brush(kInk));
    p.stroke(paint::Path::circle(c, r * 0.76f), 1.5f, paint::Brush(kInk));
    for (int d = 0; d < 360; d += 5) {
      const float inner = d % 30 == 0 ? 0.80f : (d % 10 == 0 ? 0.85f : 0.88f);
      const std::array<Vec2, 2> line{at(c, static_cast<float>(d), r * inner), at(c, static_cast<float>(d), r * 0.93f)};
      p.stroke(paint::Path::polyline(line), d % 30 == 0 ? 3.0f : 1.6f, paint::Brush(kInk));
    }
    // The rose: four long points with four shorter ones between, north in red.
    for (int i = 0; i < 4; ++i)
      point(p, c, 45.0f + 90.0f * static_cast<float>(i), r * 0.5f, r * 0.07f, kTeal, kTeal * 0.7f);
    for (int i = 3; i >= 0; --i) {
      const Color lit = kInk;
      point(p, c, 90.0f * static_cast<float>(i), r * 0.7f, r * 0.1f, lit, lit * 0.65f + Color{0, 0, 0, 0.35f});
    }
    p.fill(paint::Path::circle(c, r * 0.05f), paint::Brush(kPaper));
    p.stroke(paint::Path::circle(c, r * 0.05f), 2, paint::Brush(kInk));
    // Cardinal letters in the band between the rings.
    const char* letters[] = {"N", "E", "S", "W"};
    for (int i = 0; i < 4; ++i) {
      const float size = r * 0.13f;
      const Vec2 centre = at(c, 90.0f * static_cast<float>(i), r * 0.845f);
      const float w = p.measureText(letters[i], size);
      p.text(letters[i], centre - Vec2{w / 2, size * 0.36f}, size, paint::Brush(i == 0 ? kRed : kInk));
    }
    t->apply();
    return t;
  }();
  return tex;
}

}  // namespace calmora::compass_look
