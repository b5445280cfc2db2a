#include "game/toys/throwing/bottle_flip/bottle_meshes.h"

#include "engine/render/mesh_builders.h"

#include <cmath>

namespace calmora::bottle_meshes {
namespace {

using eng::Vec2;

// The outer profile, base to the neck's top, as (radius, y) for a bottle of radius r, height h.
std::vector<Vec2> outline(const Kind& k) {
  const float r = k.radius, h = k.height - 0.08f;  // the cap sits on top
  const float shoulder = h * 0.62f, neck = h * 0.82f, neckR = r * 0.36f;
  std::vector<Vec2> p{{0, 0.02f}, {r * 0.8f, 0}, {r * 0.97f, 0.04f}, {r, 0.12f}};
  // A waist and two ribs, as moulded into a plastic bottle.
  for (float y : {0.30f, 0.42f}) {
    p.push_back({r, h * y - 0.03f});
    p.push_back({r * 0.955f, h * y});
    p.push_back({r, h * y + 0.03f});
  }
  p.push_back({r, shoulder});
  for (int i = 1; i <= 6; ++i) {  // the shoulder rounds into the neck
    const float t = static_cast<float>(i) / 6;
    const float e = 0.5f - 0.5f * std::cos(t * 3.14159265f);
    p.push_back({r + (neckR - r) * e, shoulder + (neck - shoulder) * t});
  }
  p.push_back({neckR, h - 0.04f});
  p.push_back({neckR * 1.18f, h - 0.03f});  // the collar under the cap
  p.push_back({neckR * 1.18f, h - 0.015f});
  p.push_back({neckR, h});
  p.push_back({0, h});
  return p;
}

}  // namespace

const std::vector<Kind>& kinds() {
  static const std::vector<Kind> all = {
      {"Water", 1.7f, 0.34f, 0.62f, {0.80f, 0.92f, 1.0f, 0.32f}, {0.45f, 0.72f, 0.98f, 0.55f},
       {0.22f, 0.48f, 0.90f, 1}, {0.30f, 0.62f, 0.95f, 1}},
      {"Soda", 1.85f, 0.33f, 0.7f, {0.62f, 0.88f, 0.70f, 0.36f}, {0.55f, 0.82f, 0.42f, 0.6f},
       {0.95f, 0.35f, 0.35f, 1}, {0.98f, 0.85f, 0.30f, 1}},
      {"Juice", 1.45f, 0.38f, 0.55f, {0.98f, 0.95f, 0.90f, 0.3f}, {0.99f, 0.62f, 0.22f, 0.7f},
       {0.35f, 0.75f, 0.40f, 1}, {0.99f, 0.96f, 0.88f, 1}},
  };
  return all;
}

eng::Mesh shell(const Kind& k) { return eng::meshes::lathe(outline(k), 40); }

eng::Mesh liquid(const Kind& k) {
  // Inside the shell, from the floor up to the fill line, with a flat top.
  const float top = (k.height - 0.08f) * 0.6f * k.fill + 0.05f;
  const float r = k.radius * 0.93f;
  std::vector<Vec2> p{{0, 0.04f}, {r * 0.85f, 0.04f}, {r, 0.12f}, {r, top}, {0, top}};
  return eng::meshes::lathe(p, 40);
}

eng::Mesh cap(const Kind& k) {
  const float h = k.height - 0.08f, r = k.radius * 0.36f * 1.12f;
  std::vector<Vec2> p{{0, h - 0.01f}, {r, h - 0.01f}, {r, h + 0.07f}, {r * 0.92f, h + 0.085f}, {0, h + 0.085f}};
  return eng::meshes::lathe(p, 32);
}

eng::Mesh label(const Kind& k) {
  const float h = k.height - 0.08f, r = k.radius * 1.006f;
  std::vector<Vec2> p{{r, h * 0.47f}, {r, h * 0.6f}};
  return eng::meshes::lathe(p, 40);
}

std::vector<eng::Vec3> hull(const Kind& k) {
  // A few rings are plenty for the hull: the base, the body's top, the shoulder and the cap.
  const float h = k.height - 0.08f;
  const Vec2 rings[] = {{k.radius * 0.85f, 0}, {k.radius, 0.1f}, {k.radius, h * 0.62f},
                        {k.radius * 0.6f, h * 0.76f}, {k.radius * 0.42f, h + 0.085f}};
  std::vector<eng::Vec3> pts;
  for (Vec2 q : rings)
    for (int i = 0; i < 10; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / 10;
      pts.push_back({q.x * std::cos(a), q.y, q.x * std::sin(a)});
    }
  return pts;
}

}  // namespace calmora::bottle_meshes
