#include "game/toys/throwing/darts/darts_look.h"

#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/paint/painter.h"
#include "engine/render/texture2d.h"
#include "engine/scene/game_object.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/throwing/darts/darts_scoring.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace calmora::darts_look {
namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace paint = eng::paint;
namespace mats = eng::materials;

constexpr int kSize = 1024;
constexpr float kPi = 3.14159265f;

const Color kBlack{0.10f, 0.10f, 0.11f, 1};
const Color kCream{0.93f, 0.86f, 0.68f, 1};
const Color kRed{0.80f, 0.13f, 0.12f, 1};
const Color kGreen{0.10f, 0.52f, 0.28f, 1};
const Color kWire{0.82f, 0.83f, 0.86f, 1};

// A little grain per pixel, so the sisal reads as fibre rather than flat paint.
float fibre(int x, int y) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return 0.92f + 0.08f * static_cast<float>(h & 0xffff) / 65535.0f;
}

// The board's angle convention: 0 degrees left of the centre, 90 up.
Vec2 polar(Vec2 c, float deg, float r) { return {c.x - std::cos(deg * kPi / 180) * r, c.y + std::sin(deg * kPi / 180) * r}; }

Color colourAt(float r, float deg) {
  const darts_scoring::Rings ring;
  if (r < ring.innerBull) return kRed;
  if (r < ring.outerBull) return kGreen;
  if (r > ring.doubleOut) return kBlack;
  const float from = deg < -170 ? deg + 360 : deg;
  const bool dark = static_cast<int>(std::floor((from + 170) / 18)) % 2 == 0;
  const bool scoringRing = (r > ring.tripleIn && r < ring.tripleOut) || (r > ring.doubleIn && r < ring.doubleOut);
  if (scoringRing) return dark ? kRed : kGreen;
  return dark ? kBlack : kCream;
}

// How close (in world units) the point lies to a wire: the ring radii and the sector bounds.
float wireDistance(float r, float deg) {
  const darts_scoring::Rings ring;
  float d = 1e9f;
  for (float w : {ring.innerBull, ring.outerBull, ring.tripleIn, ring.tripleOut, ring.doubleIn, ring.doubleOut})
    d = std::min(d, std::fabs(r - w));
  if (r > ring.outerBull && r < ring.doubleOut) {
    const float off = std::fmod(deg + 170 + 360, 18.0f);
    d = std::min(d, std::min(off, 18 - off) * kPi / 180 * r);
  }
  return d;
}

}  // namespace

std::shared_ptr<eng::Texture2D> boardFace() {
  static const std::shared_ptr<eng::Texture2D> tex = [] {
    auto t = std::make_shared<eng::Texture2D>(kSize, kSize);
    const float unitsPerPixel = kFaceRadius * 2 / kSize;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const float wx = (static_cast<float>(x) + 0.5f - kSize / 2.0f) * unitsPerPixel;
        const float wy = (static_cast<float>(y) + 0.5f - kSize / 2.0f) * unitsPerPixel;
        const float r = std::sqrt(wx * wx + wy * wy);
        const float deg = std::atan2(wy, -wx) * 180 / kPi;
        Color c = colourAt(r, deg) * fibre(x, y);
        // Anti-aliased wire, a little over a pixel wide, with a dark edge under it.
        const float wd = wireDistance(r, deg) / unitsPerPixel;
        if (r < darts_scoring::Rings{}.doubleOut + unitsPerPixel * 2) {
          const float shade = std::clamp(2.2f - wd, 0.0f, 1.0f) * 0.35f;
          c = c * (1 - shade);
          const float w = std::clamp(1.4f - wd, 0.0f, 1.0f);
          c = c * (1 - w) + kWire * w;
        }
        c.a = 1;
        t->setPixel(x, y, eng::toRgba8(c.r, c.g, c.b, 1));
      }
    // The numbers, upright, round the black ring.
    paint::Painter p(*t);
    const Vec2 centre{kSize / 2.0f, kSize / 2.0f};
    const float px = kSize / (kFaceRadius * 2);
    for (int i = 0; i < 20; ++i) {
      const float mid = -161 + 18.0f * static_cast<float>(i);
      const int n = darts_scoring::sector(mid);
      const std::string label = std::to_string(n);
      const float size = 0.27f * px;
      const Vec2 at = polar(centre, mid, 2.24f * px);
      const float w = p.measureText(label, size);
      p.text(label, at - Vec2{w / 2, size * 0.36f}, size, paint::Brush(Color{0.96f, 0.95f, 0.90f, 1}));
    }
    t->apply();
    return t;
  }();
  return tex;
}

eng::GameObject& dartModel(eng::Transform& parent) {
  // Built along +y with the point at the top, then turned so the point leads along +z.
  auto& model = node(parent, "DartModel", {}, {90, 0, 0});
  eng::Transform& m = model.transform();
  const auto steel = mats::metallic({0.80f, 0.82f, 0.86f, 1});
  const auto tungsten = mats::metallic({0.36f, 0.37f, 0.42f, 1});
  const auto shaft = mats::toyPlastic({0.12f, 0.12f, 0.14f, 1});
  shape(m, "DartPoint", eng::meshes::cone(0.026f, 0.34f, 16), steel, {0, -0.17f, 0});
  // The barrel's knurled grip: rings of a slightly smaller radius between plain ends.
  std::vector<Vec2> barrel{{0, -0.86f}, {0.045f, -0.86f}, {0.07f, -0.82f}};
  for (int i = 0; i < 8; ++i) {
    const float y = -0.78f + 0.05f * static_cast<float>(i);
    barrel.push_back({0.074f, y});
    barrel.push_back({0.064f, y + 0.02f});
    barrel.push_back({0.074f, y + 0.04f});
  }
  barrel.insert(barrel.end(), {{0.07f, -0.37f}, {0.04f, -0.34f}, {0.03f, -0.33f}, {0, -0.33f}});
  shape(m, "DartBarrel", eng::meshes::lathe(barrel, 24), tungsten);
  shape(m, "DartShaft", eng::meshes::cylinder(0.028f, 0.56f, 12), shaft, {0, -1.13f, 0});
  // Two crossed flights, feather-light and bright.
  auto flight = mats::toyPlastic({0.95f, 0.36f, 0.30f, 1});
  flight->cull = eng::CullMode::Off;
  const std::array<Vec2, 6> outline{Vec2{0, -1.0f}, {0.19f, -1.2f}, {0.22f, -1.56f}, {0, -1.49f}, {-0.22f, -1.56f},
                                    {-0.19f, -1.2f}};
  const eng::Mesh wing = eng::meshes::extrude(outline, {.depth = 0.012f, .bevel = 0.004f, .bevelSegments = 1});
  shape(m, "DartFlight1", wing, flight);
  shape(m, "DartFlight2", wing, flight, {}, {0, 90, 0});
  return model;
}

}  // namespace calmora::darts_look
