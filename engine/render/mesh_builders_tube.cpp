// A round tube swept along a path of points.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/math/angles.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_writer.h"

namespace eng::meshes {
namespace {

using detail::MeshWriter;

// Any unit vector square to t.
Vec3 anyNormal(Vec3 t) {
  Vec3 axis = std::fabs(t.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
  return cross(t, axis).normalized();
}

// Turns v about the unit axis by the angle (radians).
Vec3 rotate(Vec3 v, Vec3 axis, float angle) {
  float c = std::cos(angle), s = std::sin(angle);
  return v * c + cross(axis, v) * s + axis * (dot(axis, v) * (1 - c));
}

void disc(MeshWriter& w, Vec3 centre, Vec3 facing, Vec3 side, float radius, int segments) {
  Vec3 up = cross(facing, side);
  std::uint32_t c = w.vertex(centre, facing, {0.5f, 0.5f});
  for (int j = 0; j <= segments; ++j) {
    float a = 2 * kPi * static_cast<float>(j) / segments;
    Vec3 d = side * std::cos(a) + up * std::sin(a);
    w.vertex(centre + d * radius, facing, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
  }
  for (int j = 0; j < segments; ++j)
    w.triangle(c, c + 1 + static_cast<std::uint32_t>(j), c + 2 + static_cast<std::uint32_t>(j));
}

}  // namespace

Mesh tube(std::span<const Vec3> path, float radius, int segments, const TubeOptions& options) {
  segments = std::max(3, segments);
  MeshWriter w;
  // Repeated points carry no direction; drop them (and a loop's closing repeat).
  std::vector<Vec3> p;
  p.reserve(path.size() + 1);
  for (const Vec3& q : path)
    if (p.empty() || (q - p.back()).sqrMagnitude() > 1e-12f) p.push_back(q);
  const bool closed = options.closed && p.size() >= 3;
  if (closed && (p.front() - p.back()).sqrMagnitude() <= 1e-12f) p.pop_back();
  if (p.size() < 2) return w.finish("Tube");
  const std::size_t n = p.size();
  const std::size_t rings = closed ? n + 1 : n;  // a loop repeats its first ring for the seam
  auto at = [&](std::size_t i) { return p[i % n]; };

  std::vector<Vec3> tangent(rings), normal(rings);
  std::vector<float> along(rings, 0);
  for (std::size_t i = 0; i < rings; ++i) {
    Vec3 prev = closed ? at(i + n - 1) : p[i == 0 ? 0 : i - 1];
    Vec3 next = closed ? at(i + 1) : p[std::min(i + 1, n - 1)];
    Vec3 t = (next - prev).normalized();
    if (t.sqrMagnitude() == 0) t = (at(i + 1) - at(i)).normalized();
    tangent[i] = t;
    if (i > 0) along[i] = along[i - 1] + (at(i) - at(i - 1)).length();
  }
  // Parallel transport: each ring's normal is the previous one turned by the bend between them.
  normal[0] = anyNormal(tangent[0]);
  for (std::size_t i = 1; i < rings; ++i) {
    Vec3 axis = cross(tangent[i - 1], tangent[i]);
    float s = axis.length();
    Vec3 nrm = normal[i - 1];
    if (s > 1e-6f) nrm = rotate(nrm, axis * (1 / s), std::atan2(s, dot(tangent[i - 1], tangent[i])));
    nrm = (nrm - tangent[i] * dot(nrm, tangent[i])).normalized();
    normal[i] = nrm.sqrMagnitude() > 0 ? nrm : anyNormal(tangent[i]);
  }
  if (closed) {
    // Share the twist left at the seam out over the loop, so the last ring meets the first.
    Vec3 b = cross(tangent[0], normal[0]);
    float twist = std::atan2(dot(normal[rings - 1], b), dot(normal[rings - 1], normal[0]));
    for (std::size_t i = 1; i < rings; ++i)
      normal[i] = rotate(normal[i], tangent[i], -twist * along[i] / along[rings - 1]);
  }
  const float length = along[rings - 1] > 0 ? along[rings - 1] : 1;
  const std::uint32_t first = w.count();
  for (std::size_t i = 0; i < rings; ++i) {
    Vec3 b = cross(tangent[i], normal[i]);
    for (int j = 0; j <= segments; ++j) {
      float a = 2 * kPi * static_cast<float>(j) / segments;
      Vec3 d = normal[i] * std::cos(a) + b * std::sin(a);
      w.vertex(at(i) + d * radius, d, {along[i] / length, static_cast<float>(j) / segments});
    }
  }
  w.grid(first, segments, static_cast<int>(rings) - 1);
  if (!closed && options.capped) {
    disc(w, p.front(), tangent.front() * -1.0f, normal.front(), radius, segments);
    disc(w, p.back(), tangent.back(), normal.back(), radius, segments);
  }
  return w.finish("Tube");
}

}  // namespace eng::meshes
