// Box, rounded box, plane, quad and disc.
#include <algorithm>
#include <cmath>

#include "engine/core/math/angles.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_writer.h"

namespace eng::meshes {
namespace {

using detail::MeshWriter;

// Builds the flat and box-like meshes by writing vertices and faces into a MeshWriter, whose
// finish call returns the named mesh. Both boxes share one path: each of the six faces is laid out
// as a grid on the sharp box, and the grid points are then pulled onto the rounded surface. Plane,
// quad and disc place their vertices directly.
struct Face {
  Vec3 n, u, v;  // normal, right and up as seen from outside (cross(u, v) == -n)
};
// u = cross(n, v) gives right/up as seen by someone looking at the face from outside.
constexpr Face kFaces[6] = {
    {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
};

// The absolute value lets negative face axes still yield a positive half extent: h = (1, 2, 3)
// along (-1, 0, 0) gives 1.
float component(Vec3 v, Vec3 axis) { return std::fabs(dot(v, axis)); }

// Grid coordinates along one face axis from -h to h: `s` steps over each rounded rim (even in
// angle), one flat step between.
void rimCoords(float h, float r, int s, std::vector<float>& out) {
  out.clear();
  float inner = h - r;
  if (s <= 0 || r <= 0) {
    out = {-h, h};
    return;
  }
  // Each face covers 45 degrees of a rounded edge and its neighbour the rest. Stepping by the
  // tangent makes the angles even once the points are projected. For h = 1, r = 0.2, s = 2 the
  // coordinates are -1, -0.883, -0.8, 0.8, 0.883, 1.
  for (int k = s; k >= 1; --k) out.push_back(-inner - r * std::tan(kPi * 0.25f * k / s));
  out.push_back(-inner);
  // When the radius takes up the whole half extent, both inner coordinates fall at 0, and one of
  // them is enough.
  if (inner > 1e-6f) out.push_back(inner);
  for (int k = 1; k <= s; ++k) out.push_back(inner + r * std::tan(kPi * 0.25f * k / s));
}

}  // namespace

// Radius 0 leaves two coordinates per axis, hence four vertices per face and hard edges.
Mesh box(Vec3 size) { return roundedBox(size, 0.0f, 0); }

Mesh roundedBox(Vec3 size, float radius, int segments) {
  Vec3 h = max(size, Vec3{}) * 0.5f;
  radius = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
  // Half the steps for each of the two faces meeting at an edge, rounded up: 8 gives 4 per face, 5
  // gives 3 and so 6 in all.
  const int s = radius > 0 ? std::max(1, (segments + 1) / 2) : 0;
  Vec3 inner = h - Vec3{radius, radius, radius};
  MeshWriter w;
  std::vector<float> us, vs;
  for (const Face& f : kFaces) {
    float hn = component(h, f.n), hu = component(h, f.u), hv = component(h, f.v);
    rimCoords(hu, radius, s, us);
    rimCoords(hv, radius, s, vs);
    std::uint32_t first = w.count();
    for (float cv : vs)
      for (float cu : us) {
        Vec3 p = f.n * hn + f.u * cu + f.v * cv;
        // c is the nearest point of the inner box, and the surface lies one radius from it along
        // n. With half extents 1 and radius 0.2, p = (1, 1, 0) gives c = (0.8, 0.8, 0) and pos =
        // (0.941, 0.941, 0). The adjoining face computes the same position and normal there, so
        // the seam closes. On the flat middle pos equals p.
        Vec3 c = max(min(p, inner), -inner);
        Vec3 n = radius > 0 ? (p - c).normalized() : f.n;
        Vec3 pos = radius > 0 ? c + n * radius : p;
        // The tiny addend keeps a side of size zero from dividing 0 by 0.
        w.vertex(pos, n, {(cu + hu) / (2 * hu + 1e-12f), (cv + hv) / (2 * hv + 1e-12f)});
      }
    w.grid(first, static_cast<int>(us.size()) - 1, static_cast<int>(vs.size()) - 1);
  }
  return w.finish(radius > 0 ? "RoundedBox" : "Box");
}

Mesh plane(Vec2 size, int xSegments, int zSegments) {
  xSegments = std::max(1, xSegments);
  zSegments = std::max(1, zSegments);
  MeshWriter w;
  for (int z = 0; z <= zSegments; ++z)
    for (int x = 0; x <= xSegments; ++x) {
      float u = static_cast<float>(x) / xSegments, v = static_cast<float>(z) / zSegments;
      // Rows run along Z and columns along X, so vertex (x, z) is written at z * (xSegments + 1) +
      // x.
      w.vertex({(u - 0.5f) * size.x, 0, (v - 0.5f) * size.y}, {0, 1, 0}, {u, v});
    }
  w.grid(0, xSegments, zSegments);
  return w.finish("Plane");
}

Mesh quad(Vec2 size) {
  MeshWriter w;
  Vec3 n{0, 0, -1};
  w.vertex({-size.x * 0.5f, -size.y * 0.5f, 0}, n, {0, 0});
  w.vertex({size.x * 0.5f, -size.y * 0.5f, 0}, n, {1, 0});
  w.vertex({size.x * 0.5f, size.y * 0.5f, 0}, n, {1, 1});
  w.vertex({-size.x * 0.5f, size.y * 0.5f, 0}, n, {0, 1});
  w.quad(0, 1, 2, 3);
  return w.finish("Quad");
}

Mesh disc(float radius, int segments) {
  segments = std::max(3, segments);
  MeshWriter w;
  Vec3 n{0, 0, -1};
  std::uint32_t centre = w.vertex({0, 0, 0}, n, {0.5f, 0.5f});
  for (int i = 0; i < segments; ++i) {
    float a = 2 * kPi * i / segments;
    float c = std::cos(a), sn = std::sin(a);
    w.vertex({c * radius, sn * radius, 0}, n, {0.5f + 0.5f * c, 0.5f + 0.5f * sn});
  }
  // The modulo joins the last triangle to the first rim vertex: with 32 segments it is (0, 32, 1).
  // Sharing that vertex works because the UVs are planar and have no seam.
  for (int i = 0; i < segments; ++i)
    w.triangle(centre, 1 + static_cast<std::uint32_t>(i), 1 + static_cast<std::uint32_t>((i + 1) % segments));
  return w.finish("Disc");
}

}  // namespace eng::meshes
