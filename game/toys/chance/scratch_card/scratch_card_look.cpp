/*
 * Paints the card pictures in code: the prizes, the foil over them and the printed card faces.
 * Each public function keeps its textures in a static filled by a lambda on the first call, so the
 * painting cost is paid once and later calls return the same shared textures. A change made to a
 * returned texture would therefore show wherever it is used. Heights count upwards from the bottom
 * edge, so larger y values lie nearer the top of a picture.
 */
#include "game/toys/chance/scratch_card/scratch_card_look.h"
#include "game/toys/common/scatter_hash.h"

#include "engine/render/paint/painter.h"
#include "engine/render/paint/path.h"
#include "engine/render/texture2d.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

namespace calmora::scratch_card_look {
namespace {

namespace paint = eng::paint;
using eng::Color;
using eng::Vec2;

constexpr float kPi = 3.14159265f;

// The wording and colours of one prize: back fills the paper, ink colours the text and tints the
// flecks, and art tints the picture.
struct Prize {
  const char* line1;
  const char* line2;
  Color back, ink, art;
};

// The order matters, since art() chooses its drawing by the same index: heart, stars, sun,
// cupcake. Raising kPrizes without adding a row would leave null text pointers in the new entry.
const std::array<Prize, kPrizes> kPrize = {{
    {"YOU WIN", "a warm hug", {1.0f, 0.93f, 0.86f, 1}, {0.78f, 0.22f, 0.30f, 1}, {0.95f, 0.36f, 0.45f, 1}},
    {"LUCKY", "three stars", {0.90f, 0.94f, 1.0f, 1}, {0.20f, 0.30f, 0.62f, 1}, {1.0f, 0.78f, 0.20f, 1}},
    {"JACKPOT", "a sunny day", {1.0f, 0.97f, 0.82f, 1}, {0.72f, 0.40f, 0.08f, 1}, {1.0f, 0.66f, 0.16f, 1}},
    {"YOU WIN", "a cupcake", {0.92f, 1.0f, 0.93f, 1}, {0.16f, 0.50f, 0.32f, 1}, {0.98f, 0.55f, 0.70f, 1}},
}};

// Measures the text at the size it is drawn and starts it half that width to the left of at.x. It
// also drops by 0.36 of the size, so a 54 high line starts 19.44 below at.y.
void centred(paint::Painter& p, const char* text, Vec2 at, float size, Color c) {
  const float w = p.measureText(text, size);
  p.text(text, at - Vec2{w / 2, size * 0.36f}, size, paint::Brush(c));
}

// Ten corners 36 degrees apart, beginning straight up. Even ones lie at r and odd ones at 0.45 r,
// which gives five points with notches between them.
paint::Path star(Vec2 c, float r) {
  std::array<Vec2, 10> pts;
  for (int i = 0; i < 10; ++i) {
    const float a = kPi / 2 + static_cast<float>(i) * kPi / 5;
    const float k = i % 2 == 0 ? r : r * 0.45f;
    pts[static_cast<std::size_t>(i)] = {c.x + std::cos(a) * k, c.y + std::sin(a) * k};
  }
  return paint::Path::polygon(pts);
}

// Two mirrored curves: up the left side from the tip at c.y - r to the notch at c.y + 0.45 r, then
// down the right side back to the tip.
paint::Path heart(Vec2 c, float r) {
  paint::Path h;
  h.moveTo({c.x, c.y - r});
  h.cubicTo({c.x - r * 1.5f, c.y - r * 0.1f}, {c.x - r * 0.9f, c.y + r * 1.1f}, {c.x, c.y + r * 0.45f});
  h.cubicTo({c.x + r * 0.9f, c.y + r * 1.1f}, {c.x + r * 1.5f, c.y - r * 0.1f}, {c.x, c.y - r});
  return h.close();
}

// Draws the picture for prize i around c, with sizes in proportion to r. An index with no case of
// its own gets the cupcake.
void art(paint::Painter& p, int i, Vec2 c, float r, const Prize& z) {
  const paint::Shadow soft{{3, -5}, 6, {0, 0, 0, 0.18f}};
  switch (i) {
    case 0:
      p.dropShadow(heart(c, r), soft);
      p.fill(heart(c, r), paint::Brush::radial(c + Vec2{-r * 0.3f, r * 0.3f}, r * 1.4f, z.art * 1.15f, z.art * 0.8f));
      break;
    case 1:
      // With r = 70 the stars stand 80.5 apart and reach 38.5 from their centres, so they do not
      // overlap. The middle one is 14 above c and the outer two 7 below.
      for (int k = -1; k <= 1; ++k) {
        const Vec2 at = c + Vec2{static_cast<float>(k) * r * 1.15f, k == 0 ? r * 0.2f : -r * 0.1f};
        p.dropShadow(star(at, r * 0.55f), soft);
        p.fill(star(at, r * 0.55f), paint::Brush(z.art));
      }
      break;
    case 2: {
      // Twelve rays 30 degrees apart. With r = 70 each starts 49 from the centre, just outside the
      // disc of 43.4, and ends at 77.
      for (int k = 0; k < 12; ++k) {
        const float a = static_cast<float>(k) * kPi / 6;
        const std::array<Vec2, 3> ray{c + Vec2{std::cos(a - 0.12f), std::sin(a - 0.12f)} * (r * 0.7f),
                                      c + Vec2{std::cos(a), std::sin(a)} * (r * 1.1f),
                                      c + Vec2{std::cos(a + 0.12f), std::sin(a + 0.12f)} * (r * 0.7f)};
        p.fill(paint::Path::polygon(ray), paint::Brush(z.art * 1.05f));
      }
      p.dropShadow(paint::Path::circle(c, r * 0.62f), soft);
      p.fill(paint::Path::circle(c, r * 0.62f), paint::Brush::radial(c, r * 0.62f, {1, 0.92f, 0.5f, 1}, z.art));
      break;
    }
    // Painted from back to front: the cup, then the icing over the cup's upper edge, then the
    // cherry on top. Another order would hide the overlaps.
    default: {
      const Vec2 base = c + Vec2{0, -r * 0.35f};
      const std::array<Vec2, 4> cup{base + Vec2{-r * 0.75f, 0}, base + Vec2{r * 0.75f, 0},
                                    base + Vec2{r * 0.55f, -r * 0.7f}, base + Vec2{-r * 0.55f, -r * 0.7f}};
      p.dropShadow(paint::Path::polygon(cup), soft);
      p.fill(paint::Path::polygon(cup), paint::Brush(Color{0.45f, 0.72f, 0.95f, 1}));
      p.fill(paint::Path::ellipse(base + Vec2{0, r * 0.25f}, r * 0.85f, r * 0.5f), paint::Brush(z.art));
      p.fill(paint::Path::circle(base + Vec2{0, r * 0.85f}, r * 0.16f), paint::Brush(Color{0.85f, 0.12f, 0.2f, 1}));
      break;
    }
  }
}

}  // namespace

std::shared_ptr<eng::Texture2D> prize(int i) {
  static const std::array<std::shared_ptr<eng::Texture2D>, kPrizes> all = [] {
    std::array<std::shared_ptr<eng::Texture2D>, kPrizes> out;
    for (int k = 0; k < kPrizes; ++k) {
      const Prize& z = kPrize[static_cast<std::size_t>(k)];
      auto t = std::make_shared<eng::Texture2D>(512, 320);
      paint::Painter p(*t);
      p.clear(z.back);
      // Confetti flecks printed on the prize paper.
      for (int n = 0; n < 60; ++n) {
        // The seed comes from the loop counters instead of a random generator, so the flecks need
        // no stored state; the k term gives each card its own pattern.
        const std::uint32_t h = scatterHash(static_cast<std::uint32_t>(n * 31 + k * 977));
        const Vec2 at{static_cast<float>(h % 512), static_cast<float>((h >> 9) % 320)};
        // The radius runs from 3 to 6. Mixing 30 percent ink into the paper colour keeps the
        // flecks pale enough for the text painted over them.
        p.fill(paint::Path::circle(at, 3 + static_cast<float>((h >> 20) % 4)), paint::Brush(z.ink * 0.3f + z.back * 0.7f));
      }
      art(p, k, {256, 200}, 70, z);
      centred(p, z.line1, {256, 96}, 54, z.ink);
      centred(p, z.line2, {256, 42}, 34, z.ink * 0.85f);
      t->apply();
      out[static_cast<std::size_t>(k)] = t;
    }
    return out;
  }();
  // An index outside the range is pulled to the nearest card: -1 gives prize 0 and 9 gives prize
  // 3.
  return all[static_cast<std::size_t>(std::clamp(i, 0, kPrizes - 1))];
}

std::shared_ptr<eng::Texture2D> foil() {
  static const std::shared_ptr<eng::Texture2D> tex = [] {
    auto t = std::make_shared<eng::Texture2D>(512, 320);
    paint::Painter p(*t);
    p.fill(paint::Path::rect({0, 0, 512, 320}),
           paint::Brush::linear({0, 320}, {512, 0}, {{0, {0.80f, 0.82f, 0.86f, 1}}, {0.45f, {0.95f, 0.96f, 0.98f, 1}},
                                                     {0.55f, {0.72f, 0.74f, 0.79f, 1}}, {1, {0.88f, 0.89f, 0.92f, 1}}}));
    // Glitter: bright and dark flecks of foil catching the light.
    for (int n = 0; n < 2600; ++n) {
      // The offset keeps these seeds clear of the confetti's, which reach 59 * 31 + 3 * 977 = 4760
      // at most.
      const std::uint32_t h = scatterHash(static_cast<std::uint32_t>(n) + 1234567u);
      const int x = static_cast<int>(h % 512), y = static_cast<int>((h >> 9) % 320);
      const float k = static_cast<float>((h >> 18) % 100) / 100.0f;
      // k runs from 0 to 0.99 in hundredths: 29 of the 100 values give white, 30 light grey and 41
      // dark grey.
      const eng::Rgba8 c = k > 0.7f ? eng::Rgba8{255, 255, 255, 255}
                         : k > 0.4f ? eng::Rgba8{205, 210, 222, 255}
                                    : eng::Rgba8{150, 154, 168, 255};
      t->setPixel(x, y, c);
      if (k > 0.9f) {
        t->setPixel(x + 1, y, c);
        t->setPixel(x, y + 1, c);
      }
    }
    // Printed after the glitter, which would otherwise speckle the letters.
    centred(p, "SCRATCH HERE", {256, 170}, 46, {0.50f, 0.52f, 0.60f, 1});
    centred(p, "rub the foil with a finger", {256, 110}, 24, {0.55f, 0.57f, 0.64f, 1});
    t->apply();
    return t;
  }();
  return tex;
}

std::shared_ptr<eng::Texture2D> cardFace(int i) {
  static const std::array<std::shared_ptr<eng::Texture2D>, kPrizes> all = [] {
    // In the same order as the prizes, so a card's band and its prize share an index.
    const std::array<Color, kPrizes> bands = {Color{0.93f, 0.36f, 0.45f, 1}, Color{0.36f, 0.50f, 0.92f, 1},
                                              Color{0.98f, 0.62f, 0.20f, 1}, Color{0.30f, 0.72f, 0.52f, 1}};
    std::array<std::shared_ptr<eng::Texture2D>, kPrizes> out;
    for (int k = 0; k < kPrizes; ++k) {
      const Color band = bands[static_cast<std::size_t>(k)];
      auto t = std::make_shared<eng::Texture2D>(400, 560);
      paint::Painter p(*t);
      p.clear({0.99f, 0.97f, 0.93f, 1});
      p.fill(paint::Path::rect({0, 400, 400, 160}), paint::Brush::linear({0, 560}, {0, 400}, band * 1.08f, band * 0.9f));
      // Five stars centred at x = 40, 120, 200, 280 and 360, evenly spread over the 400 wide face.
      for (int s = 0; s < 5; ++s)
        p.fill(star({40.0f + 80.0f * static_cast<float>(s), 418}, 9), paint::Brush(Color{1, 1, 1, 0.55f}));
      centred(p, "LUCKY", {200, 510}, 56, {1, 1, 1, 1});
      centred(p, "SCRATCH", {200, 455}, 40, {1, 0.97f, 0.9f, 1});
      // The window's frame, under the foil's edge.
      p.stroke(paint::Path::roundedRect({24, 124, 352, 240}, 14), 6, paint::Brush(band * 0.9f));
      centred(p, "Scratch the foil to see your prize", {200, 80}, 20, {0.45f, 0.40f, 0.42f, 1});
      // Prints 1000, 1137, 1274 and 1411 on the four cards. The temporary string lives until the
      // call has returned.
      centred(p, std::to_string(1000 + 137 * k).c_str(), {200, 40}, 18, {0.6f, 0.55f, 0.55f, 1});
      t->apply();
      out[static_cast<std::size_t>(k)] = t;
    }
    return out;
  }();
  return all[static_cast<std::size_t>(std::clamp(i, 0, kPrizes - 1))];
}

}  // namespace calmora::scratch_card_look
