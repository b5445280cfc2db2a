/*
 * Builds the cup's visible shell and its lining by turning two side profiles round the y axis, and
 * gathers the points of a simpler shape for the collider. All three use the same base radius, rim
 * radius and height, and the sloping wall is a straight line between the two radii: halfway up it
 * is 0.33.
 */
#include "game/toys/throwing/flip_cup/cup_mesh.h"

#include "engine/render/mesh_builders.h"

#include <cmath>

namespace calmora::cup_mesh {
namespace {

// The wall's radius at height y, narrow at the base.
float wall(float y) { return kBaseRadius + (kRimRadius - kBaseRadius) * (y / kCupHeight); }

}  // namespace

eng::Mesh outside() {
  std::vector<eng::Vec2> p{{0, 0}, {kBaseRadius - 0.02f, 0}, {kBaseRadius, 0.02f}};
  // Two soft ribs, as pressed into a moulded cup.
  for (float rib : {0.30f, 0.52f}) {
    p.push_back({wall(rib - 0.03f), rib - 0.03f});
    p.push_back({wall(rib) + 0.012f, rib});
    p.push_back({wall(rib + 0.03f), rib + 0.03f});
  }
  const float top = kCupHeight;
  p.push_back({wall(top - 0.04f), top - 0.04f});
  // The rolled rim.
  p.push_back({kRimRadius + 0.012f, top - 0.01f});
  p.push_back({kRimRadius + 0.012f, top + 0.02f});
  p.push_back({kRimRadius - 0.006f, top + 0.03f});
  p.push_back({kRimRadius - 0.018f, top + 0.01f});
  return eng::meshes::lathe(p, 48);
}

// Runs from the rim down to the middle of the floor, the opposite way to outside().
eng::Mesh inside() {
  const float floor = 0.07f;
  std::vector<eng::Vec2> p{{kRimRadius - 0.018f, kCupHeight + 0.01f},
                           {wall(kCupHeight) - 0.02f, kCupHeight - 0.02f},
                           {wall(floor) - 0.02f, floor + 0.02f},
                           {wall(floor) - 0.05f, floor},
                           {0, floor}};
  return eng::meshes::lathe(p, 48);
}

// Two rings of 16 points, base and rim, are enough because the wall between them is straight; the
// ribs are left out.
std::vector<eng::Vec3> hull() {
  std::vector<eng::Vec3> pts;
  constexpr int kSides = 16;
  for (int i = 0; i < kSides; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / kSides;
    pts.push_back({kBaseRadius * std::cos(a), 0, kBaseRadius * std::sin(a)});
    pts.push_back({(kRimRadius + 0.012f) * std::cos(a), kCupHeight + 0.02f, (kRimRadius + 0.012f) * std::sin(a)});
  }
  return pts;
}

}  // namespace calmora::cup_mesh
