#include "game/toys/fidget/spinner/spinner_designs.h"

#include "engine/render/mesh_builders.h"
#include "engine/render/paint/painter.h"
#include "engine/render/paint/path.h"
#include "engine/render/texture2d.h"

#include <algorithm>
#include <cmath>

namespace calmora::spinner_designs {
namespace {

constexpr float kPi = 3.14159265f;
namespace paint = eng::paint;
using eng::Color;
using eng::Vec2;

// Distance from the hub to the far side of a circle along direction (cos t, sin t); 0 if missed.
float reach(Vec2 centre, float radius, float t) {
  const float dx = std::cos(t), dy = std::sin(t);
  const float along = centre.x * dx + centre.y * dy;
  const float off2 = centre.x * centre.x + centre.y * centre.y - along * along;
  const float r2 = radius * radius;
  if (off2 >= r2) return 0;
  return along + std::sqrt(r2 - off2);
}

}  // namespace

const std::vector<Design>& all() {
  static const std::vector<Design> designs = {
      // Mint trefoil: the classic three-lobed spinner.
      {3, 1.35f, 0.72f, 0.92f, 0.22f, {0.55f, 0.82f, 0.74f, 1}, {0.97f, 0.95f, 0.90f, 1}, {0.36f, 0.62f, 0.58f, 1},
       {1.0f, 0.70f, 0.62f, 1}, {0.86f, 0.95f, 0.91f, 1}},
      // Lavender bar: two long lobes, a slim waist.
      {2, 1.5f, 0.76f, 1.0f, 0.34f, {0.72f, 0.66f, 0.90f, 1}, {0.98f, 0.96f, 0.99f, 1}, {0.50f, 0.44f, 0.72f, 1},
       {1.0f, 0.84f, 0.55f, 1}, {0.92f, 0.90f, 0.98f, 1}},
      // Peach clover: four round lobes close to the hub.
      {4, 1.25f, 0.62f, 0.95f, 0.25f, {1.0f, 0.74f, 0.62f, 1}, {1.0f, 0.96f, 0.90f, 1}, {0.88f, 0.52f, 0.46f, 1},
       {0.52f, 0.76f, 0.72f, 1}, {1.0f, 0.92f, 0.86f, 1}},
      // Sky star: five small lobes far out.
      {5, 1.45f, 0.5f, 1.0f, 0.2f, {0.58f, 0.76f, 0.94f, 1}, {0.95f, 0.97f, 1.0f, 1}, {0.36f, 0.52f, 0.78f, 1},
       {1.0f, 0.90f, 0.58f, 1}, {0.88f, 0.93f, 0.99f, 1}},
      // Rose flower: six petals round a full hub.
      {6, 1.3f, 0.45f, 1.05f, 0.28f, {0.96f, 0.66f, 0.74f, 1}, {1.0f, 0.95f, 0.96f, 1}, {0.80f, 0.44f, 0.54f, 1},
       {1.0f, 0.95f, 0.80f, 1}, {0.99f, 0.90f, 0.92f, 1}},
  };
  return designs;
}

Vec2 lobeCentre(const Design& d, int i) {
  // Clockwise from up, as the finger's angle is measured.
  const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(d.lobes);
  return {std::sin(a) * d.lobeDistance, std::cos(a) * d.lobeDistance};
}

float outerRadius(const Design& d) { return d.lobeDistance + d.lobeRadius; }

std::vector<Vec2> outline(const Design& d, int samples) {
  // Seen from the hub, the body's edge is the farthest of the hub and the lobes in each
  // direction; a soft maximum rounds the waists between them.
  std::vector<Vec2> out;
  out.reserve(static_cast<size_t>(samples));
  const float k = d.waist * 0.35f;
  for (int s = 0; s < samples; ++s) {
    const float t = 2 * kPi * static_cast<float>(s) / static_cast<float>(samples);
    float sum = std::exp((d.hubRadius - outerRadius(d)) / k);
    for (int i = 0; i < d.lobes; ++i) {
      const float r = reach(lobeCentre(d, i), d.lobeRadius, t);
      if (r > 0) sum += std::exp((r - outerRadius(d)) / k);
    }
    const float r = outerRadius(d) + k * std::log(sum);
    out.push_back({std::cos(t) * r, std::sin(t) * r});
  }
  return out;
}

eng::Mesh bodyMesh(const Design& d, float depth) {
  const auto line = outline(d);
  eng::meshes::ExtrudeOptions o;
  o.depth = depth;
  o.bevel = depth * 0.3f;
  o.bevelSegments = 4;
  o.smoothAngle = 50;
  return eng::meshes::extrude(line, o);
}

const std::vector<std::shared_ptr<eng::Sprite>>& pictures() {
  static const std::vector<std::shared_ptr<eng::Sprite>> sprites = [] {
    std::vector<std::shared_ptr<eng::Sprite>> v;
    constexpr int kSize = 160;
    for (const Design& d : all()) {
      auto tex = std::make_shared<eng::Texture2D>(kSize, kSize);
      paint::Painter p(*tex);
      p.clear(Color::clear());
      p.fill(paint::Path::roundedRect({0, 0, static_cast<float>(kSize), static_cast<float>(kSize)}, kSize * 0.22f), paint::Brush(d.tile));
      const float scale = kSize * 0.42f / outerRadius(d);
      const Vec2 c{kSize * 0.5f, kSize * 0.5f};
      // Picture rows run downward: flip y so the picture matches the spinner on screen.
      auto at = [&](Vec2 q) { return Vec2{c.x + q.x * scale, c.y - q.y * scale}; };
      std::vector<Vec2> pts;
      for (Vec2 q : outline(d, 160)) pts.push_back(at(q));
      p.fill(paint::Path::polygon(pts), paint::Brush(d.body));
      for (int i = 0; i < d.lobes; ++i) {
        const Vec2 m = at(lobeCentre(d, i));
        p.fill(paint::Path::circle(m, d.lobeRadius * 0.72f * scale), paint::Brush(d.bearing));
        p.fill(paint::Path::circle(m, d.lobeRadius * 0.5f * scale), paint::Brush(d.weight));
      }
      p.fill(paint::Path::circle(c, 0.62f * scale), paint::Brush(d.bearing));
      p.fill(paint::Path::circle(c, 0.46f * scale), paint::Brush(d.cap));
      tex->apply();
      v.push_back(eng::Sprite::fromTexture(tex));
    }
    return v;
  }();
  return sprites;
}

}  // namespace calmora::spinner_designs
