// Surfaces of revolution and friends: spheres, hemisphere, cylinder, capsule, cone, torus, lathe.
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/core/math/angles.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_writer.h"

namespace eng::meshes {
namespace {

using detail::MeshWriter;

// Point on the unit circle in XZ at longitude fraction u (0..1), turning from +Z toward +X.
Vec3 around(float u) { return {std::sin(2 * kPi * u), 0, std::cos(2 * kPi * u)}; }

// Revolves a profile (radius, y, normal radial part, normal y) around Y into a grid.
struct ProfilePoint {
  // r = 0 makes a pole. The normal need not be unit length, since revolve normalizes it; v is
  // passed through as the texture coordinate.
  float r, y, nr, ny, v;
};

void revolve(MeshWriter& w, std::span<const ProfilePoint> profile, int segments) {
  // Rings are appended after whatever the writer already holds. Each has segments + 1 vertices,
  // the last one on top of the first, because the seam needs both u = 0 and u = 1. Profiles must
  // be walked with the outside on the right, for example upward along an outer wall.
  std::uint32_t first = w.count();
  for (const ProfilePoint& p : profile)
    for (int i = 0; i <= segments; ++i) {
      float u = static_cast<float>(i) / segments;
      Vec3 d = around(u);
      w.vertex({d.x * p.r, p.y, d.z * p.r}, (Vec3{d.x * p.nr, p.ny, d.z * p.nr}).normalized(), {u, p.v});
    }
  w.grid(first, segments, static_cast<int>(profile.size()) - 1);
}

// Flat disc at height y facing up (+1) or down (-1).
void cap(MeshWriter& w, float radius, float y, float facing, int segments) {
  Vec3 n{0, facing, 0};
  // The cap has its own centre and rim vertices instead of reusing the wall's, so its flat normal
  // does not blend with the side and the edge stays sharp.
  std::uint32_t centre = w.vertex({0, y, 0}, n, {0.5f, 0.5f});
  for (int i = 0; i <= segments; ++i) {
    Vec3 d = around(static_cast<float>(i) / segments);
    w.vertex({d.x * radius, y, d.z * radius}, n, {0.5f + 0.5f * d.x, 0.5f + 0.5f * d.z});
  }
  for (int i = 0; i < segments; ++i)
    w.triangle(centre, centre + 1 + static_cast<std::uint32_t>(i), centre + 2 + static_cast<std::uint32_t>(i));
}

}  // namespace

Mesh uvSphere(float radius, int longitude, int latitude) {
  longitude = std::max(3, longitude);
  latitude = std::max(2, latitude);
  std::vector<ProfilePoint> prof;
  for (int j = 0; j <= latitude; ++j) {
    // The angle runs from -90 degrees at the bottom pole to +90 at the top; with 16 latitude
    // steps, j = 8 is the equator.
    float t = static_cast<float>(j) / latitude, a = kPi * (t - 0.5f);
    prof.push_back({radius * std::cos(a), radius * std::sin(a), std::cos(a), std::sin(a), t});
  }
  MeshWriter w;
  revolve(w, prof, longitude);
  return w.finish("Sphere");
}

Mesh hemisphere(float radius, int longitude, int latitude, bool capped) {
  longitude = std::max(3, longitude);
  latitude = std::max(1, latitude);
  std::vector<ProfilePoint> prof;
  for (int j = 0; j <= latitude; ++j) {
    // Starts at the equator, where the normal is horizontal, and climbs to the pole; the optional
    // cap closes y = 0 with its own downward normals.
    float t = static_cast<float>(j) / latitude, a = 0.5f * kPi * t;
    prof.push_back({radius * std::cos(a), radius * std::sin(a), std::cos(a), std::sin(a), t});
  }
  MeshWriter w;
  revolve(w, prof, longitude);
  if (capped) cap(w, radius, 0, -1, longitude);
  return w.finish("Hemisphere");
}

Mesh cylinder(float radius, float height, int segments, bool capped) {
  segments = std::max(3, segments);
  float hh = height * 0.5f;
  // Two rings with the same horizontal normal are enough for a straight wall.
  ProfilePoint prof[] = {{radius, -hh, 1, 0, 0}, {radius, hh, 1, 0, 1}};
  MeshWriter w;
  revolve(w, prof, segments);
  if (capped) {
    cap(w, radius, hh, 1, segments);
    cap(w, radius, -hh, -1, segments);
  }
  return w.finish("Cylinder");
}

Mesh capsule(float radius, float height, int segments, int capRings) {
  segments = std::max(3, segments);
  capRings = std::max(1, capRings);
  // Raising the height to the diameter keeps half from going negative. Radius 0.5 with height 0.6
  // becomes height 1 and half 0, which is a sphere.
  height = std::max(height, 2 * radius);
  float half = height * 0.5f - radius;
  std::vector<ProfilePoint> prof;
  // v follows height, not ring number, so the wall gets its proper share of the texture: for
  // radius 0.5 and height 2 it spans 0.25 to 0.75.
  auto v = [&](float y) { return height > 0 ? (y + height * 0.5f) / height : 0.0f; };
  for (int j = 0; j <= capRings; ++j) {
    float a = 0.5f * kPi * (static_cast<float>(j) / capRings - 1);
    float y = -half + radius * std::sin(a);
    prof.push_back({radius * std::cos(a), y, std::cos(a), std::sin(a), v(y)});
  }
  // Both loops write an equator ring, the first at -half and this one at +half; the band joining
  // them is the straight wall.
  for (int j = 0; j <= capRings; ++j) {
    float a = 0.5f * kPi * static_cast<float>(j) / capRings;
    float y = half + radius * std::sin(a);
    prof.push_back({radius * std::cos(a), y, std::cos(a), std::sin(a), v(y)});
  }
  MeshWriter w;
  revolve(w, prof, segments);
  return w.finish("Capsule");
}

Mesh cone(float radius, float height, int segments) {
  segments = std::max(3, segments);
  float hh = height * 0.5f;
  // Side normal: perpendicular to the slant line.
  float len = std::hypot(radius, height);
  // The slant runs (-radius, height), so (height, radius) is perpendicular to it. Radius 0.5 and
  // height 1 give about (0.894, 0.447). A cone with no size falls back to a horizontal normal.
  float nr = len > 0 ? height / len : 1, ny = len > 0 ? radius / len : 0;
  // The apex is a whole ring of radius 0, so each segment keeps its own side normal at the tip.
  ProfilePoint prof[] = {{radius, -hh, nr, ny, 0}, {0, hh, nr, ny, 1}};
  MeshWriter w;
  revolve(w, prof, segments);
  cap(w, radius, -hh, -1, segments);
  return w.finish("Cone");
}

Mesh torus(float majorRadius, float minorRadius, int majorSegments, int minorSegments) {
  majorSegments = std::max(3, majorSegments);
  minorSegments = std::max(3, minorSegments);
  MeshWriter w;
  // Both loops include their end value, doubling the seam in each direction so u and v can reach
  // 1. The tube angle starts on the outer rim, at majorRadius + minorRadius from the axis.
  for (int j = 0; j <= minorSegments; ++j) {
    float v = static_cast<float>(j) / minorSegments, a = 2 * kPi * v;
    float cr = std::cos(a), sy = std::sin(a);
    for (int i = 0; i <= majorSegments; ++i) {
      float u = static_cast<float>(i) / majorSegments;
      Vec3 d = around(u);
      // Already unit length, as d is a unit vector and cr and sy are the cosine and sine of one
      // angle.
      Vec3 n{d.x * cr, sy, d.z * cr};
      w.vertex(d * majorRadius + n * minorRadius, n, {u, v});
    }
  }
  w.grid(0, majorSegments, minorSegments);
  return w.finish("Torus");
}

Mesh icosphere(float radius, int subdivisions) {
  // Every level multiplies the triangles by four, from 320 at level 2 to 81920 at the limit of 6.
  subdivisions = std::clamp(subdivisions, 0, 6);
  // The golden ratio; with it the twelve corners below form a regular icosahedron.
  const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
  std::vector<Vec3> v = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0}, {0, -1, t}, {0, 1, t},
                         {0, -1, -t}, {0, 1, -t}, {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
  // Points stay on the unit sphere until the end, so each one also serves as its own normal; the
  // radius is applied only when writing.
  for (Vec3& p : v) p = p.normalized();
  std::vector<std::uint32_t> f = {0, 11, 5, 0, 5, 1, 0, 1, 7, 0, 7, 10, 0, 10, 11, 1, 5, 9, 5, 11, 4,
                                  11, 10, 2, 10, 7, 6, 7, 1, 8, 3, 9, 4, 3, 4, 2, 3, 2, 6, 3, 6, 8,
                                  3, 8, 9, 4, 9, 5, 2, 4, 11, 6, 2, 10, 8, 6, 7, 9, 8, 1};
  for (int s = 0; s < subdivisions; ++s) {
    // Remembers the midpoint of each edge for this pass. The key is the sorted index pair, so the
    // two triangles sharing an edge get the same vertex and no crack opens. Vertices grow 12, 42,
    // 162.
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> mid;
    auto midpoint = [&](std::uint32_t a, std::uint32_t b) {
      auto key = std::minmax(a, b);
      auto it = mid.find(key);
      if (it != mid.end()) return it->second;
      // The average lies inside the sphere, and normalizing pushes it back to the surface.
      v.push_back(((v[a] + v[b]) * 0.5f).normalized());
      return mid[key] = static_cast<std::uint32_t>(v.size() - 1);
    };
    std::vector<std::uint32_t> nf;
    for (std::size_t i = 0; i < f.size(); i += 3) {
      std::uint32_t a = f[i], b = f[i + 1], c = f[i + 2];
      std::uint32_t ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
      // Three corner triangles and the middle one, all in the parent's winding.
      nf.insert(nf.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
    }
    f.swap(nf);
  }
  MeshWriter w;
  // u is 0.5 at +Z and 0.75 at +X. The clamp keeps rounding just past 1 from making asin return
  // NaN.
  for (const Vec3& n : v)
    w.vertex(n * radius, n, {0.5f + std::atan2(n.x, n.z) / (2 * kPi), 0.5f + std::asin(std::clamp(n.y, -1.0f, 1.0f)) / kPi});
  for (std::size_t i = 0; i < f.size(); i += 3) w.triangle(f[i], f[i + 1], f[i + 2]);
  return w.finish("Icosphere");
}

Mesh lathe(std::span<const Vec2> profile, int segments, const LatheOptions& options) {
  segments = std::max(3, segments);
  MeshWriter w;
  const std::size_t n = profile.size();
  if (n < 2) return w.finish("Lathe");
  // Each span's outward normal in (radius, y): the walk keeps the outside on its right.
  std::vector<Vec2> spanNormal(n - 1);
  std::vector<float> arc(n, 0);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    Vec2 t = profile[i + 1] - profile[i];
    // The right-hand side of the walk: going up (0, 1) gives (1, 0), away from the axis, and going
    // down (0, -1) gives (-1, 0), toward it. A repeated point leaves a zero normal, which the loop
    // below tests for.
    spanNormal[i] = Vec2{t.y, -t.x}.normalized();
    arc[i + 1] = arc[i] + t.length();
  }
  // Avoids dividing by zero when all the points coincide.
  const float total = arc[n - 1] > 0 ? arc[n - 1] : 1;
  const float cosSmooth = std::cos(options.smoothAngle * kPi / 180);
  std::vector<ProfilePoint> prof;
  // Worst case, where every point is a crease and is pushed twice.
  prof.reserve(2 * n);
  auto push = [&](std::size_t i, Vec2 nrm) {
    prof.push_back({std::max(0.0f, profile[i].x), profile[i].y, nrm.x, nrm.y, arc[i] / total});
  };
  for (std::size_t i = 0; i < n; ++i) {
    bool hasBefore = i > 0 && spanNormal[i - 1].sqrMagnitude() > 0;
    bool hasAfter = i + 1 < n && spanNormal[i].sqrMagnitude() > 0;
    if (!hasBefore && !hasAfter) continue;  // a repeated point
    // An end of the profile has one span to take its normal from. So does each copy of a doubled
    // point, which means that repeating a point forces a crease there whatever smoothAngle says.
    if (!hasBefore || !hasAfter) {
      push(i, hasBefore ? spanNormal[i - 1] : spanNormal[i]);
      continue;
    }
    Vec2 a = spanNormal[i - 1], b = spanNormal[i];
    // At the default 40 degrees the limit is about 0.766; a square corner has dot 0 and is split.
    if (dot(a, b) >= cosSmooth) {
      push(i, (a + b).normalized());
    } else {
      // A crease (a rim, a base edge): the ring is doubled with each side's normal; the zero
      // width band between the two copies is dropped as degenerate.
      push(i, a);
      push(i, b);
    }
  }
  if (prof.size() < 2) return w.finish("Lathe");
  revolve(w, prof, segments);
  // An open end away from the axis may be closed by a flat disc facing away from the profile.
  const Vec2 first = profile[0], last = profile[n - 1];
  // A profile ending higher than it starts, or level with it, gets its start disc facing down and
  // its end disc facing up; a falling one gets the reverse. Ends on the axis are skipped, having
  // no opening to close.
  const float rising = last.y >= first.y ? 1.0f : -1.0f;
  if (options.capStart && first.x > 1e-6f) cap(w, first.x, first.y, -rising, segments);
  if (options.capEnd && last.x > 1e-6f) cap(w, last.x, last.y, rising, segments);
  return w.finish("Lathe");
}

}  // namespace eng::meshes
