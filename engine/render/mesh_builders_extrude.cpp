// Extruded 2D outlines with optional rounded rims (pop-it shapes, cookie cutters, tiles).
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math/polygon_triangulate.h"
#include "engine/core/math/angles.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_writer.h"

namespace eng::meshes {
namespace {

using detail::MeshWriter;

}  // namespace

// Turns a 2D outline into a closed solid: the points are cleaned and wound counter-clockwise,
// per-corner normals and inset directions are derived, and a rim profile running from front to
// back is swept along each edge. Two caps then close the ends on the inset outline. The order
// matters, since the edge normals point outward only after the winding is settled, and the caps
// must use the same inset as the profile's end rows or the rims would not meet them.
Mesh extrude(std::span<const Vec2> outline, const ExtrudeOptions& options) {
  std::vector<Vec2> pts;
  // Neighbours closer than 1e-6 are merged (1e-12 is that distance squared), because a zero-length
  // edge has no direction to take a normal from. The loop after this one also drops a last point
  // that repeats the first.
  for (Vec2 p : outline)
    if (pts.empty() || (p - pts.back()).sqrMagnitude() > 1e-12f) pts.push_back(p);
  while (pts.size() > 1 && (pts.front() - pts.back()).sqrMagnitude() <= 1e-12f) pts.pop_back();
  // Shoelace sum, which is twice the signed area: a counter-clockwise unit square gives 2, a
  // clockwise one -2.
  float area = 0;
  for (std::size_t i = 0; i < pts.size(); ++i) area += cross(pts[i], pts[(i + 1) % pts.size()]);
  if (pts.size() < 3 || std::fabs(area) < 1e-10f) {
    log::warn("extrude: outline of {} points has no area", outline.size());
    Mesh empty;
    empty.name = "Extrusion";
    return empty;
  }
  if (area < 0) std::reverse(pts.begin(), pts.end());
  const std::size_t n = pts.size();

  const float h = std::max(options.depth, 0.0f) * 0.5f;
  // A bevel can use at most half the depth, otherwise the two rims would cross. Depth 0.2 with
  // bevel 0.3 gives r = 0.1, and the rims meet at z = 0.
  const float r = std::clamp(options.bevel, 0.0f, h);
  const int segs = r > 0 ? std::max(1, options.bevelSegments) : 0;
  const float smoothCos = std::cos(std::clamp(options.smoothAngle, 0.0f, 180.0f) * kPi / 180.0f);

  // Outward edge normals, corner normals and the inset (miter) direction per vertex.
  std::vector<Vec2> edgeN(n), cornerN(n), miter(n);
  std::vector<bool> smoothCorner(n);
  for (std::size_t i = 0; i < n; ++i) {
    Vec2 d = (pts[(i + 1) % n] - pts[i]).normalized();
    // With counter-clockwise points the outside is on the right of each edge: a bottom edge
    // running (1, 0) gets (0, -1).
    edgeN[i] = {d.y, -d.x};
  }
  for (std::size_t i = 0; i < n; ++i) {
    Vec2 a = edgeN[(i + n - 1) % n], b = edgeN[i];
    cornerN[i] = (a + b).normalized();
    // Where the outline doubles straight back the two normals cancel and leave no average, so the
    // next edge's normal stands in.
    if (cornerN[i].sqrMagnitude() < 0.5f) cornerN[i] = b;
    smoothCorner[i] = dot(a, b) >= smoothCos;
    // k is the cosine of half the turn, so dividing by it moves both adjoining edges in by the
    // full amount. At a square's corner k is 0.707 and the miter is (-1, -1) for normals (-1, 0)
    // and (0, -1). The floor keeps the miter to about three times the inset.
    float k = std::max(dot(cornerN[i], b), 0.33f);  // limits spikes at very sharp corners
    miter[i] = cornerN[i] / k;
  }
  auto inset = [&](std::size_t i, float amount) { return pts[i] - miter[i] * amount; };

  // Rim profile from the front cap edge to the back cap edge: (inset, z, sin, cos-sign).
  struct Prof {
    float inset, z, s, c, v;
  };
  std::vector<Prof> prof;
  // Front rim: starts at z = -h, inset by r and facing -Z like the cap, and ends at z = -h + r on
  // the full outline facing sideways. With segs = 0 it adds a single sideways-facing row at -h.
  for (int k = 0; k <= segs; ++k) {
    float t = segs ? 0.5f * kPi * k / segs : 0.5f * kPi;
    prof.push_back({r * (1 - std::sin(t)), -h + r * (1 - std::cos(t)), std::sin(t), -std::cos(t), 0});
  }
  // Back rim, mirrored and walked in reverse so that z keeps rising; the band between the two
  // loops is the straight wall.
  for (int k = segs; k >= 0; --k) {
    float t = segs ? 0.5f * kPi * k / segs : 0.5f * kPi;
    prof.push_back({r * (1 - std::sin(t)), h - r * (1 - std::cos(t)), std::sin(t), std::cos(t), 0});
  }
  for (std::size_t j = 0; j < prof.size(); ++j) prof[j].v = static_cast<float>(j) / (prof.size() - 1);

  float perimeter = 0;
  for (std::size_t i = 0; i < n; ++i) perimeter += (pts[(i + 1) % n] - pts[i]).length();

  MeshWriter w;
  float along = 0;
  // Every edge writes its own strip, so a sharp corner can hold two normals. At a smooth corner
  // both strips use cornerN and the shading runs through.
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t j = (i + 1) % n;
    float len = (pts[j] - pts[i]).length();
    Vec2 na = smoothCorner[i] ? cornerN[i] : edgeN[i];
    Vec2 nb = smoothCorner[j] ? cornerN[j] : edgeN[i];
    std::uint32_t first = w.count();
    for (const Prof& p : prof) {
      Vec2 pa = inset(i, p.inset), pb = inset(j, p.inset);
      w.vertex({pa.x, pa.y, p.z}, Vec3{na.x * p.s, na.y * p.s, p.c}.normalized(), {along / perimeter, p.v});
      w.vertex({pb.x, pb.y, p.z}, Vec3{nb.x * p.s, nb.y * p.s, p.c}.normalized(), {(along + len) / perimeter, p.v});
    }
    w.grid(first, 1, static_cast<int>(prof.size()) - 1);
    along += len;
  }

  // Caps on the inset outline.
  std::vector<Vec2> capPts(n);
  for (std::size_t i = 0; i < n; ++i) capPts[i] = inset(i, r);
  Vec2 lo = capPts[0], hi = capPts[0];
  for (Vec2 p : capPts) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  Vec2 span{std::max(hi.x - lo.x, 1e-6f), std::max(hi.y - lo.y, 1e-6f)};
  std::vector<std::uint32_t> tris;
  // Triangulated once; both caps reuse these indices, offset by their own first vertex.
  triangulatePolygon(capPts, {}, tris);
  for (float side : {-1.0f, 1.0f}) {
    std::uint32_t first = w.count();
    for (Vec2 p : capPts) {
      // Seen from the back the picture is mirrored, so flip u there to keep it readable.
      float u = (p.x - lo.x) / span.x;
      w.vertex({p.x, p.y, side * h}, {0, 0, side}, {side < 0 ? u : 1 - u, (p.y - lo.y) / span.y});
    }
    for (std::size_t t = 0; t < tris.size(); t += 3) w.triangle(first + tris[t], first + tris[t + 1], first + tris[t + 2]);
  }
  return w.finish("Extrusion");
}

}  // namespace eng::meshes
