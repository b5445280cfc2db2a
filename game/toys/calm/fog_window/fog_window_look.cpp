/*
 * Paints the street backdrops and the fog in code, with hashed loop counters in place of random
 * numbers, so the same picture comes out each run. The streets are built together on the first
 * request and then shared, while each call for fog paints a new texture that its caller may alter.
 * Both paint from back to front in pixels with y growing upward, and finish with apply() once the
 * drawing is done.
 */
#include "game/toys/calm/fog_window/fog_window_look.h"
#include "game/toys/common/scatter_hash.h"

#include "engine/render/paint/painter.h"
#include "engine/render/paint/path.h"
#include "engine/render/texture2d.h"

#include <array>
#include <cstdint>

namespace calmora::fog_window_look {
namespace {

namespace paint = eng::paint;
using eng::Color;
using eng::Vec2;

// Maps a hash to 0 up to 0.9999 in steps of 1/10000: 12345 gives 0.2345. Callers shift one hash by
// different amounts to get several values from it.
float unit(std::uint32_t h) { return static_cast<float>(h % 10000) / 10000.0f; }

struct Street {
  Color skyTop, skyLow, ground;
  std::array<Color, 3> lights;
};

const std::array<Street, kStreets> kStreet = {{
    {{0.20f, 0.22f, 0.38f, 1}, {0.45f, 0.38f, 0.50f, 1}, {0.12f, 0.12f, 0.18f, 1},
     {Color{1.0f, 0.72f, 0.35f, 1}, Color{1.0f, 0.45f, 0.40f, 1}, Color{0.55f, 0.80f, 1.0f, 1}}},
    {{0.35f, 0.48f, 0.62f, 1}, {0.70f, 0.72f, 0.74f, 1}, {0.25f, 0.28f, 0.30f, 1},
     {Color{1.0f, 0.90f, 0.60f, 1}, Color{0.60f, 0.95f, 0.70f, 1}, Color{1.0f, 0.70f, 0.80f, 1}}},
    {{0.10f, 0.10f, 0.22f, 1}, {0.30f, 0.20f, 0.35f, 1}, {0.08f, 0.07f, 0.12f, 1},
     {Color{1.0f, 0.35f, 0.55f, 1}, Color{0.45f, 0.60f, 1.0f, 1}, Color{1.0f, 0.85f, 0.40f, 1}}},
}};

}  // namespace

std::shared_ptr<eng::Texture2D> street(int i) {
  // The first call paints all the streets, whichever one is asked for; later calls only look one
  // up.
  static const std::array<std::shared_ptr<eng::Texture2D>, kStreets> all = [] {
    std::array<std::shared_ptr<eng::Texture2D>, kStreets> out;
    for (int k = 0; k < kStreets; ++k) {
      const Street& s = kStreet[static_cast<std::size_t>(k)];
      auto t = std::make_shared<eng::Texture2D>(256, 384);
      paint::Painter p(*t);
      p.fill(paint::Path::rect({0, 0, 256, 384}), paint::Brush::linear({0, 384}, {0, 120}, s.skyTop, s.skyLow));
      p.fill(paint::Path::rect({0, 0, 256, 120}), paint::Brush::linear({0, 120}, {0, 0}, s.ground * 1.3f, s.ground));
      // House fronts, soft as if out of focus.
      for (int b = 0; b < 6; ++b) {
        const std::uint32_t h = scatterHash(static_cast<std::uint32_t>(k * 17 + b));
        // Fronts start 48 pixels apart and are 40 to 60 wide, so some overlap and some leave a
        // gap. The last starts at 230 and runs past the right edge at 256.
        const float x = -10.0f + 48.0f * static_cast<float>(b), w = 40 + 20 * unit(h), top = 170 + 110 * unit(h >> 3);
        p.fill(paint::Path::roundedRect({x, 100, w, top - 100}, 10),
               paint::Brush(Color{s.skyLow.r * 0.45f, s.skyLow.g * 0.45f, s.skyLow.b * 0.5f, 0.9f}));
      }
      // Street lamps, windows and car lights as big blurred discs.
      for (int n = 0; n < 46; ++n) {
        const std::uint32_t h = scatterHash(static_cast<std::uint32_t>(n * 131 + k * 7 + 3));
        const Vec2 at{256 * unit(h), 40 + 250 * unit(h >> 5)};
        const float r = 6 + 18 * unit(h >> 11);
        const Color c = s.lights[h % 3];
        // The colour is kept and only alpha falls to 0 at the rim, which makes the disc melt into
        // what lies behind it.
        p.fill(paint::Path::circle(at, r), paint::Brush::radial(at, r, Color{c.r, c.g, c.b, 0.75f}, Color{c.r, c.g, c.b, 0}));
      }
      t->apply();
      out[static_cast<std::size_t>(k)] = t;
    }
    return out;
  }();
  // Out-of-range indexes are clamped: -1 gives the first street, 5 the last.
  return all[static_cast<std::size_t>(std::clamp(i, 0, kStreets - 1))];
}

std::shared_ptr<eng::Texture2D> fog(int width, int height) {
  auto t = std::make_shared<eng::Texture2D>(width, height);
  paint::Painter p(*t);
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  // The fog is slightly denser at the bottom, alpha 0.93, than at the top, 0.86.
  p.fill(paint::Path::rect({0, 0, w, h}),
         paint::Brush::linear({0, 0}, {0, h}, {{0, {0.86f, 0.89f, 0.92f, 0.93f}}, {1, {0.80f, 0.84f, 0.88f, 0.86f}}}));
  // Beads of water on the misted glass: a dark rim below, a bright glint above.
  for (int n = 0; n < 260; ++n) {
    const std::uint32_t hh = scatterHash(static_cast<std::uint32_t>(n) + 4242u);
    const Vec2 at{w * unit(hh), h * unit(hh >> 7)};
    // Multiplying two fractions favours small beads: two halves give 1.5 + 5.5 * 0.25, about 2.9,
    // and the radius stays below 7.
    const float r = 1.5f + 5.5f * unit(hh >> 13) * unit(hh >> 3);
    // Order matters: the lighter body covers all but a crescent of this dark disc. For r = 4 the
    // dark disc reaches 5 below the centre and the body only 3.2.
    p.fill(paint::Path::circle(at + Vec2{0, -r * 0.25f}, r), paint::Brush(Color{0.45f, 0.52f, 0.60f, 0.55f}));
    p.fill(paint::Path::circle(at, r * 0.8f), paint::Brush(Color{0.93f, 0.95f, 0.98f, 0.9f}));
    p.fill(paint::Path::circle(at + Vec2{-r * 0.3f, r * 0.3f}, r * 0.25f), paint::Brush(Color{1, 1, 1, 1}));
  }
  t->apply();
  return t;
}

}  // namespace calmora::fog_window_look
