#include "game/toys/fidget/balloons/balloon_meshes.h"

#include "engine/render/mesh_builders.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace calmora::balloons {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kSegments = 48;
constexpr int kNeckRings = 3;
constexpr int kBodyRings = 40;
constexpr float kNeckRadius = 0.07f;

// A balloon body of radius r and vertical stretch k over the neck; lobes ripple its sides and
// dimple sinks its top.
struct Form {
  float radius, stretch, lobes, dimple;
};
constexpr Form kDeflated{0.16f, 1.1f, 0.0f, 0.0f};
constexpr Form kShapes[] = {
    {1.45f, 1.12f, 0.0f, 0.0f},   // Round
    {0.92f, 2.05f, 0.0f, 0.0f},   // Long
    {1.45f, 0.98f, 0.055f, 0.12f}, // Pumpkin
    {1.4f, 1.05f, 0.0f, 0.3f},    // Apple
};
const char* const kShapeNames[] = {"Round", "Long", "Pumpkin", "Apple"};

// Point of ring `ring` at longitude fraction u.
eng::Vec3 point(const Form& f, int ring, float u) {
  const float phi = 2 * kPi * u;
  const eng::Vec3 d{std::sin(phi), 0, std::cos(phi)};
  if (ring < kNeckRings) {
    float y = kNeckTop * static_cast<float>(ring) / (kNeckRings - 1) * 0.8f;
    float r = kNeckRadius * (1 + 0.25f * static_cast<float>(ring) / (kNeckRings - 1));
    return {d.x * r, y, d.z * r};
  }
  const float s = kPi * static_cast<float>(ring - kNeckRings + 1) / kBodyRings;  // 0 bottom .. pi top
  const float lower = 0.5f * (1 - std::cos(s));                                   // 0 .. 1
  // A balloon narrows into its neck: the lower half is pulled in like a drop.
  float r = f.radius * std::sin(s) * (0.62f + 0.38f * std::sqrt(lower));
  r = std::max(r, ring == kNeckRings + kBodyRings - 1 ? 0.0f : kNeckRadius * 1.25f);
  r *= 1 + f.lobes * std::cos(8 * phi) * std::sin(s);
  float y = kNeckTop + f.radius * f.stretch * (1 - std::cos(s));
  y -= f.dimple * f.radius * std::exp(-std::pow((kPi - s) / 0.45f, 2.0f));
  return {d.x * r, y, d.z * r};
}

eng::Mesh revolved(const Form& f) {
  const int rings = kNeckRings + kBodyRings;
  std::vector<eng::Vec3> pos;
  pos.reserve(static_cast<std::size_t>(rings * kSegments));
  for (int j = 0; j < rings; ++j)
    for (int i = 0; i < kSegments; ++i) pos.push_back(point(f, j, static_cast<float>(i) / kSegments));
  std::vector<std::uint32_t> tris;
  // No seam column: the rings wrap, so the shading has no crease.
  for (int j = 0; j + 1 < rings; ++j)
    for (int i = 0; i < kSegments; ++i) {
      auto at = [&](int jj, int ii) { return static_cast<std::uint32_t>(jj * kSegments + (ii % kSegments)); };
      std::uint32_t a = at(j, i), b = at(j, i + 1), c = at(j + 1, i), d = at(j + 1, i + 1);
      tris.insert(tris.end(), {a, c, b, b, c, d});
    }
  eng::Mesh m;
  m.setPositions(pos);
  m.setTriangles(tris);
  m.recalculateNormals();
  m.recalculateBounds();
  return m;
}

}  // namespace

eng::Mesh balloonMesh() {
  eng::Mesh m = revolved(kDeflated);
  m.name = "Balloon";
  std::vector<eng::Vec3> dp(m.vertexCount()), dn(m.vertexCount());
  float top = 0, reach = 0;
  for (int s = 0; s < 4; ++s) {
    eng::Mesh full = revolved(kShapes[s]);
    for (std::size_t i = 0; i < dp.size(); ++i) {
      dp[i] = full.positions()[i] - m.positions()[i];
      dn[i] = full.normals()[i] - m.normals()[i];
      top = std::max(top, full.positions()[i].y);
      reach = std::max(reach, std::abs(full.positions()[i].x));
    }
    m.addBlendShapeFrame(kShapeNames[s], 100, dp, dn);
  }
  // Bounds that hold every shape at full size, so a swelling balloon is never culled.
  m.setBounds(eng::Bounds::fromMinMax({-reach, 0, -reach}, {reach, top, reach}));
  return m;
}

float balloonMiddle(int shape) {
  const Form& f = kShapes[std::clamp(shape, 0, 3)];
  return kNeckTop + f.radius * f.stretch;
}

eng::Mesh pumpBarrel(float radius, float height) {
  eng::Mesh m = eng::meshes::cylinder(radius, height, 40);
  for (auto& v : m.editPositions()) v.y += height * 0.5f;
  m.recalculateBounds();
  // Pressed to the bottom the barrel squats a little and swells at its middle.
  std::vector<eng::Vec3> dp(m.vertexCount());
  for (std::size_t i = 0; i < dp.size(); ++i) {
    eng::Vec3 v = m.positions()[i];
    float t = v.y / height;
    float swell = 0.09f * std::sin(kPi * t);
    dp[i] = {v.x * swell, -0.06f * v.y, v.z * swell};
  }
  m.addBlendShapeFrame("Plunger", 100, dp);
  return m;
}

}  // namespace calmora::balloons
