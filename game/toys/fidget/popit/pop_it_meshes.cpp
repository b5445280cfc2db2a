/*
 * Builds a board's three meshes by pushing vertices into a Builder ring by ring and joining
 * neighbours with quads. Corner order in those calls is free, because the Builder winds a triangle
 * to suit its vertex normals, so a wrong normal turns a triangle round. Indices are computed, not
 * stored, in the dome, bead and frame, so their at() helpers must match the order in which the
 * loops add vertices. The sheet is clipped to the outline point by point, and the frame's tube
 * lies over that clipped edge.
 */
#include "game/toys/fidget/popit/pop_it_meshes.h"

#include "engine/core/math/angles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace calmora::popit {
namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;

using eng::kPi;

// Vertices with colours; triangles take the winding their corners' normals ask for.
class Builder {
 public:
  // The four arrays grow together, so the returned index is valid in each of them.
  std::uint32_t vertex(Vec3 p, Vec3 n, Vec2 uv, Color c = Color::white()) {
    pos_.push_back(p);
    nrm_.push_back(n);
    uv_.push_back(uv);
    col_.push_back(c);
    return static_cast<std::uint32_t>(pos_.size() - 1);
  }
  // Drops triangles with next to no area, which faceSheet makes where clipping or a cell without a
  // hole puts corners on one point. Otherwise it keeps the order whose cross(c - a, b - a) lies on
  // the side of the summed normals. For a, b, c at (0,0), (0,1), (1,0) with normals toward -Z the
  // product points to +Z, so b and c swap.
  void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    Vec3 g = eng::cross(pos_[c] - pos_[a], pos_[b] - pos_[a]);
    if (g.sqrMagnitude() < 1e-14f) return;
    if (eng::dot(g, nrm_[a] + nrm_[b] + nrm_[c]) < 0) std::swap(b, c);
    idx_.insert(idx_.end(), {a, b, c});
  }
  void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    triangle(a, b, c);
    triangle(a, c, d);
  }
  eng::Mesh finish(const char* name) {
    eng::Mesh m;
    m.name = name;
    m.setPositions(pos_);
    m.setNormals(nrm_);
    m.setUvs(uv_);
    m.setColors(col_);
    m.setTriangles(idx_, 0);
    m.recalculateBounds();
    return m;
  }

 private:
  std::vector<Vec3> pos_, nrm_;
  std::vector<Vec2> uv_;
  std::vector<Color> col_;
  std::vector<std::uint32_t> idx_;
};

const Vec3 kFacing{0, 0, -1};

// A bead round a hole, half sunk into the sheet.
void lip(Builder& b, Vec2 centre, float radius, float minor, Color c) {
  const int around = 40, across = 10;
  std::uint32_t first = 0;
  // The last column repeats the first one's place with u = 1, so the texture does not run
  // backwards across the closing strip.
  for (int i = 0; i <= around; ++i) {
    float t = 2 * kPi * static_cast<float>(i) / around;
    Vec2 d{std::cos(t), std::sin(t)};
    for (int j = 0; j <= across; ++j) {
      // From the inner side over the top to the outer side (the half above the sheet).
      float a = kPi * static_cast<float>(j) / across;
      // The normal starts toward the hole's centre, passes -Z at the top and ends pointing away
      // from the centre, so the bead spans radius - minor to radius + minor. With faceSheet's
      // sizes that is 0.1746 to 0.2186, which covers the seam at 0.19 where bubble and sheet meet.
      Vec3 n{-d.x * std::cos(a), -d.y * std::cos(a), -std::sin(a)};
      Vec3 p{centre.x + d.x * radius + n.x * minor, centre.y + d.y * radius + n.y * minor, n.z * minor};
      std::uint32_t v = b.vertex(p, n, {static_cast<float>(i) / around, static_cast<float>(j) / across}, c);
      if (i == 0 && j == 0) first = v;
    }
  }
  auto at = [&](int i, int j) { return first + static_cast<std::uint32_t>(i * (across + 1) + j); };
  for (int i = 0; i < around; ++i)
    for (int j = 0; j < across; ++j) b.quad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
}

// Outward normals of a counter-clockwise outline, averaged at each point.
std::vector<Vec2> outwardNormals(const std::vector<Vec2>& o) {
  const size_t n = o.size();
  std::vector<Vec2> out(n);
  for (size_t i = 0; i < n; ++i) {
    Vec2 prev = o[(i + n - 1) % n], next = o[(i + 1) % n];
    Vec2 e = next - prev;
    // A quarter turn clockwise of the step between the two neighbours. Along a bottom edge the
    // step is (1, 0) and the result (0, -1), out of the board; a clockwise outline would get
    // inward normals.
    out[i] = Vec2{e.y, -e.x}.normalized();
  }
  return out;
}

}  // namespace

// Stacks circles from the base up to one step short of the top, then closes them with a fan to a
// single apex vertex. With 10 rings the last circle is at 81 degrees. It needs at least one ring,
// since the fan starts from circle rings - 1, and a radius and height above zero, since the
// normals divide by both.
eng::Mesh bubbleDome(float radius, float height, int segments, int rings) {
  Builder b;
  std::uint32_t first = 0;
  for (int j = 0; j < rings; ++j) {
    float phi = 0.5f * kPi * static_cast<float>(j) / rings;
    for (int i = 0; i <= segments; ++i) {
      float t = 2 * kPi * static_cast<float>(i) / segments;
      float cx = std::cos(phi) * std::cos(t), cy = std::cos(phi) * std::sin(t);
      Vec3 p{radius * cx, radius * cy, -height * std::sin(phi)};
      // The dome is a flattened half ellipsoid, so its normal is not the direction from the
      // centre: each axis is divided by its own half-size before normalizing.
      Vec3 n = Vec3{cx / radius, cy / radius, -std::sin(phi) / height}.normalized();
      std::uint32_t v = b.vertex(p, n, {0.5f + 0.5f * cx, 0.5f + 0.5f * cy});
      if (i == 0 && j == 0) first = v;
    }
  }
  std::uint32_t apex = b.vertex({0, 0, -height}, kFacing, {0.5f, 0.5f});
  auto at = [&](int i, int j) { return first + static_cast<std::uint32_t>(j * (segments + 1) + i); };
  for (int j = 0; j + 1 < rings; ++j)
    for (int i = 0; i < segments; ++i) b.quad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
  for (int i = 0; i < segments; ++i) b.triangle(at(i, rings - 1), at(i + 1, rings - 1), apex);
  return b.finish("PopItBubble");
}

eng::Mesh faceSheet(const Design& d) {
  Builder b;
  const float hw = kPitch / 2, hh = d.rowStep / 2;
  const int perSide = 8;
  // Points outside the outline move to its nearest point and inside points stay put, so a cell
  // across the edge is squeezed to fit instead of being cut.
  auto clip = [&d](Vec2 p) { return insideDistance(d.outline, p) < 0 ? nearestOnOutline(d.outline, p) : p; };
  auto put = [&b](Vec2 p, Color c) {
    return b.vertex({p.x, p.y, 0}, kFacing, {0.5f + p.x * 0.2f, 0.5f + p.y * 0.2f}, c);
  };
  float reach = 0;
  for (Vec2 p : d.outline) reach = std::max(reach, std::max(std::fabs(p.x), std::fabs(p.y)));
  // The grid runs both ways from the lattice origin, and the two spare columns leave room for the
  // origin's offset and the shift of odd rows. A reach of 1.9 gives 4 + 2, so columns -6 to 6.
  const int cols = static_cast<int>(std::ceil(reach / kPitch)) + 2;
  const int rows = static_cast<int>(std::ceil(reach / d.rowStep)) + 2;
  std::vector<Vec2> edge;
  for (int row = -rows; row <= rows; ++row) {
    for (int col = -cols; col <= cols; ++col) {
      Vec2 c{d.origin.x + static_cast<float>(col) * kPitch + ((row & 1) ? d.shift : 0.0f),
             d.origin.y + static_cast<float>(row) * d.rowStep};
      // The cell's edge, counter-clockwise from its lower left corner.
      edge.clear();
      const Vec2 corners[4] = {{c.x - hw, c.y - hh}, {c.x + hw, c.y - hh}, {c.x + hw, c.y + hh}, {c.x - hw, c.y + hh}};
      for (int s = 0; s < 4; ++s)
        for (int k = 0; k < perSide; ++k)
          edge.push_back(corners[s] + (corners[(s + 1) % 4] - corners[s]) * (static_cast<float>(k) / perSide));
      // Skips cells too far out to touch the board. With square cells a corner is about 0.354 from
      // the centre, less than the 0.5 allowed here.
      bool any = insideDistance(d.outline, c) > -kPitch;
      if (!any) continue;
      bool hole = false;
      // A bubble gets its hole only if its centre is within 0.001 of a cell's centre, so bubbles
      // must sit on the lattice.
      for (Vec2 b : d.bubbles) hole = hole || (b - c).sqrMagnitude() < 1e-6f;
      // Rings from the hole (or the centre) out to the cell's edge, every point pulled into the
      // outline on its own, so the sheet follows concave outlines closely.
      const int rings = 4;
      const size_t n = edge.size();
      std::vector<std::uint32_t> ids((rings + 1) * n);
      for (int j = 0; j <= rings; ++j) {
        float t = static_cast<float>(j) / rings;
        for (size_t k = 0; k < n; ++k) {
          // Without a hole the innermost ring collapses onto the centre, and the quads there
          // become a plain fan once their empty halves are dropped.
          Vec2 inner = hole ? c + (edge[k] - c).normalized() * kBubbleRadius : c;
          // The colour below is sampled slightly toward the cell's centre, because a point on the
          // border belongs to two rows: 0.25 above the centre is read at 0.245, inside this row.
          Vec2 p = inner + (edge[k] - inner) * t;
          // Colour by the cell's own band where bands run in rows, so rows meet crisply.
          Color colour = d.bands == Bands::Rows ? d.palette[static_cast<size_t>(bandAt(d, c + (p - c) * 0.98f))] : d.sheet;
          // Vertices are not shared between cells, so neighbouring rows keep their own colour
          // along a common border.
          ids[static_cast<size_t>(j) * n + k] = put(clip(p), colour);
        }
      }
      for (int j = 0; j < rings; ++j)
        for (size_t k = 0; k < n; ++k) {
          size_t a = static_cast<size_t>(j) * n, b2 = a + n;
          b.quad(ids[a + k], ids[b2 + k], ids[b2 + (k + 1) % n], ids[a + (k + 1) % n]);
        }
      if (hole)
        lip(b, c, kBubbleRadius + kLip * 0.3f, kLip,
            d.bands == Bands::Rows ? d.palette[static_cast<size_t>(bandAt(d, c))] : d.sheet);
    }
  }
  return b.finish("PopItSheet");
}

eng::Mesh frameRim(const Design& d) {
  Builder b;
  const std::vector<Vec2>& o = d.outline;
  const std::vector<Vec2> normals = outwardNormals(o);
  const int around = 20;
  const size_t n = o.size();
  std::uint32_t first = 0;
  for (size_t i = 0; i <= n; ++i) {
    size_t k = i % n;
    // The tube's centre lies 0.07 inside the outline and its radius is 0.165, so it reaches 0.095
    // beyond the edge and 0.235 inward over the sheet.
    Vec2 centre = o[k] - normals[k] * kRimInset;
    for (int j = 0; j <= around; ++j) {
      float a = 2 * kPi * static_cast<float>(j) / around;
      Vec3 dir{normals[k].x * std::cos(a), normals[k].y * std::cos(a), std::sin(a)};
      Vec3 p{centre.x + dir.x * kRimRadius, centre.y + dir.y * kRimRadius, dir.z * kRimRadius};
      std::uint32_t v = b.vertex(p, dir, {static_cast<float>(i) / static_cast<float>(n), static_cast<float>(j) / around});
      if (i == 0 && j == 0) first = v;
    }
  }
  auto at = [&](size_t i, int j) { return first + static_cast<std::uint32_t>(i * (around + 1) + static_cast<size_t>(j)); };
  for (size_t i = 0; i < n; ++i)
    for (int j = 0; j < around; ++j) b.quad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
  return b.finish("PopItFrame");
}

}  // namespace calmora::popit
