#include "game/toys/throwing/can_toss/can_toss_meshes.h"

#include "engine/render/mesh_builders.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace calmora::can_toss_mesh {
namespace {

float hash(eng::Vec3 p, unsigned seed) {
  const float h = std::sin(p.x * 12.9898f + p.y * 78.233f + p.z * 37.719f + static_cast<float>(seed) * 4.13f) * 43758.5453f;
  return h - std::floor(h);
}

}  // namespace

eng::Mesh crumpledBall(unsigned seed) {
  const eng::Mesh smooth = eng::meshes::icosphere(kBallRadius, 2);
  std::vector<eng::Vec3> bumped(smooth.positions().begin(), smooth.positions().end());
  for (eng::Vec3& p : bumped) p = p * (0.82f + 0.3f * hash(p, seed));
  // Every facet its own vertices, so the normals stay flat and the creases read.
  const auto tris = smooth.triangles();
  std::vector<eng::Vec3> pos, nrm;
  std::vector<eng::Vec2> uv;
  std::vector<std::uint32_t> idx;
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    const eng::Vec3 a = bumped[tris[i]], b = bumped[tris[i + 1]], c = bumped[tris[i + 2]];
    const eng::Vec3 n = eng::cross(c - a, b - a).normalized();
    for (const eng::Vec3& p : {a, b, c}) {
      idx.push_back(static_cast<std::uint32_t>(pos.size()));
      pos.push_back(p);
      nrm.push_back(n);
      uv.push_back({0.5f + p.x, 0.5f + p.y});
    }
  }
  eng::Mesh m;
  m.setPositions(pos);
  m.setNormals(nrm);
  m.setUvs(uv);
  m.setTriangles(idx);
  m.recalculateBounds();
  return m;
}

eng::Mesh bin() {
  const float h = kBinHeight, top = kBinTopRadius, base = kBinBaseRadius, wall = 0.06f;
  std::vector<eng::Vec2> p{{0, 0},
                           {base - 0.05f, 0},
                           {base, 0.06f},
                           {base + (top - base) * 0.96f, h * 0.96f},
                           {top + 0.07f, h - 0.02f},  // the rolled rim
                           {top + 0.07f, h + 0.06f},
                           {top - 0.02f, h + 0.08f},
                           {top - wall, h},
                           {base - wall + 0.02f, 0.12f},
                           {0, 0.12f}};
  return eng::meshes::lathe(p, 56);
}

eng::Mesh fanBlade() {
  const eng::Vec2 outline[] = {{-0.12f, 0.15f}, {0.12f, 0.15f}, {0.55f, 1.2f}, {0.42f, 1.62f},
                               {0.0f, 1.75f},   {-0.42f, 1.6f}, {-0.5f, 1.2f}};
  return eng::meshes::extrude(outline, {.depth = 0.04f, .bevel = 0.02f, .bevelSegments = 2});
}

}  // namespace calmora::can_toss_mesh
