#include "engine/render/mesh_slice.h"

#include "engine/core/math/polygon_triangulate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace eng {
namespace {

// Integer keys to indices by open addressing, in arrays that are kept between slices, so a
// break after the first allocates nothing for its lookups. Keys are never all ones.
class FlatIndex {
 public:
  static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};
  // Room for `count` keys at most half full; emptied either way.
  void reset(size_t count) {
    size_t want = 16;
    while (want < count * 2) want *= 2;
    if (keys_.size() < want) {
      keys_.resize(want);
      values_.resize(want);
    }
    mask_ = want - 1;
    std::fill(keys_.begin(), keys_.begin() + static_cast<std::ptrdiff_t>(want), kEmpty);
  }
  const std::int32_t* find(std::uint64_t key) const {
    for (size_t i = slot(key);; i = (i + 1) & mask_) {
      if (keys_[i] == key) return &values_[i];
      if (keys_[i] == kEmpty) return nullptr;
    }
  }
  // The value already under `key`, else `value` put there; `added` says which.
  std::int32_t& emplace(std::uint64_t key, std::int32_t value, bool& added) {
    size_t i = slot(key);
    while (keys_[i] != key && keys_[i] != kEmpty) i = (i + 1) & mask_;
    added = keys_[i] == kEmpty;
    if (added) {
      keys_[i] = key;
      values_[i] = value;
    }
    return values_[i];
  }

 private:
  size_t slot(std::uint64_t key) const { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 20) & mask_; }
  std::vector<std::uint64_t> keys_;
  std::vector<std::int32_t> values_;
  size_t mask_ = 0;
};

// One piece under construction.
struct Piece {
  std::vector<Vec3> pos, nrm;
  std::vector<Vec2> uv;
  std::vector<Color> col;
  std::vector<std::vector<std::uint32_t>> tris;  // per sub-mesh
  std::vector<std::int32_t> fromOriginal;        // original vertex -> its copy here, -1: none yet
  FlatIndex fromEdge;

  void reset(size_t vertices, size_t indices, size_t subs) {
    pos.clear();
    nrm.clear();
    uv.clear();
    col.clear();
    tris.resize(subs);
    for (auto& t : tris) t.clear();
    fromOriginal.assign(vertices, -1);
    fromEdge.reset(indices);
  }
};

struct Cutter {
  const Mesh& mesh;
  const std::vector<float>& dist;
  bool hasNormals, hasUvs, hasColors;
  float minArea2;

  std::uint32_t original(Piece& p, std::uint32_t v) const {
    std::int32_t& slot = p.fromOriginal[v];
    if (slot < 0) {
      slot = static_cast<std::int32_t>(p.pos.size());
      p.pos.push_back(mesh.positions()[v]);
      if (hasNormals) p.nrm.push_back(mesh.normals()[v]);
      if (hasUvs) p.uv.push_back(mesh.uvs()[v]);
      if (hasColors) p.col.push_back(mesh.colors()[v]);
    }
    return static_cast<std::uint32_t>(slot);
  }
  // Where edge (a, b) meets the plane, the same point whichever way round and on either piece.
  Vec3 cutPoint(std::uint32_t a, std::uint32_t b, float& t) const {
    if (a > b) std::swap(a, b);
    const float da = dist[a], db = dist[b];
    t = std::clamp(da / (da - db), 0.0f, 1.0f);
    return lerpUnclamped(mesh.positions()[a], mesh.positions()[b], t);
  }
  std::uint32_t cut(Piece& p, std::uint32_t a, std::uint32_t b) const {
    if (a > b) std::swap(a, b);
    const std::uint64_t key = (static_cast<std::uint64_t>(a) << 32) | b;
    if (const std::int32_t* known = p.fromEdge.find(key)) return static_cast<std::uint32_t>(*known);
    float t = 0;
    const Vec3 at = cutPoint(a, b, t);
    const auto i = static_cast<std::uint32_t>(p.pos.size());
    p.pos.push_back(at);
    if (hasNormals) p.nrm.push_back(lerpUnclamped(mesh.normals()[a], mesh.normals()[b], t).normalized());
    if (hasUvs) p.uv.push_back(lerpUnclamped(mesh.uvs()[a], mesh.uvs()[b], t));
    if (hasColors) p.col.push_back(lerp(mesh.colors()[a], mesh.colors()[b], t));
    bool added = false;
    p.fromEdge.emplace(key, static_cast<std::int32_t>(i), added);
    return i;
  }
  void triangle(Piece& p, int sub, std::uint32_t a, std::uint32_t b, std::uint32_t c) const {
    const Vec3 n = cross(p.pos[b] - p.pos[a], p.pos[c] - p.pos[a]);
    if (n.sqrMagnitude() <= minArea2) return;  // a sliver or a point
    p.tris[static_cast<size_t>(sub)].insert(p.tris[static_cast<size_t>(sub)].end(), {a, b, c});
  }
};

// The section's segments welded into closed loops of points on the plane.
struct Section {
  std::vector<Vec3> points;
  std::vector<std::pair<int, int>> edges;
  float weld = 0;
  FlatIndex cells;              // weld-sized cell -> the last point put in it
  std::vector<int> nextInCell;  // point -> the point put in its cell before it, -1: none
  FlatIndex seen;

  void reset(float weldDistance, size_t indices) {
    points.clear();
    edges.clear();
    nextInCell.clear();
    weld = weldDistance;
    cells.reset(indices);
    seen.reset(indices);
  }

  static std::uint64_t cellKey(long x, long y, long z) {
    auto u = [](long v) { return static_cast<std::uint64_t>(v) & 0x1fffff; };
    return (u(x) << 42) | (u(y) << 21) | u(z);
  }
  int point(Vec3 p) {
    const long cx = std::lround(p.x / weld), cy = std::lround(p.y / weld), cz = std::lround(p.z / weld);
    for (long dx = -1; dx <= 1; ++dx)
      for (long dy = -1; dy <= 1; ++dy)
        for (long dz = -1; dz <= 1; ++dz)
          if (const std::int32_t* head = cells.find(cellKey(cx + dx, cy + dy, cz + dz)))
            for (int i = *head; i >= 0; i = nextInCell[static_cast<size_t>(i)])
              if ((points[static_cast<size_t>(i)] - p).sqrMagnitude() <= weld * weld) return i;
    points.push_back(p);
    const int i = static_cast<int>(points.size()) - 1;
    bool added = false;
    std::int32_t& head = cells.emplace(cellKey(cx, cy, cz), i, added);
    nextInCell.push_back(added ? -1 : head);
    head = i;
    return i;
  }
  // Each edge once: a plane touching a ridge meets the same edge from both of its triangles.
  void segment(Vec3 a, Vec3 b) {
    const int i = point(a), j = point(b);
    if (i == j) return;
    const std::uint64_t key = (static_cast<std::uint64_t>(std::min(i, j)) << 32) | static_cast<std::uint32_t>(std::max(i, j));
    bool added = false;
    seen.emplace(key, 0, added);
    if (added) edges.emplace_back(i, j);
  }
  // Each point's edges, packed: point i's are atEdges[atStart[i] .. atStart[i + 1]).
  std::vector<int> atStart, atEdges, atFilled;

  std::vector<std::vector<int>> loops() {
    atStart.assign(points.size() + 1, 0);
    for (const auto& [a, b] : edges) {
      ++atStart[static_cast<size_t>(a) + 1];
      ++atStart[static_cast<size_t>(b) + 1];
    }
    for (size_t i = 1; i < atStart.size(); ++i) atStart[i] += atStart[i - 1];
    atEdges.resize(edges.size() * 2);
    atFilled.assign(points.size(), 0);
    for (size_t e = 0; e < edges.size(); ++e)
      for (int p : {edges[e].first, edges[e].second}) {
        const auto i = static_cast<size_t>(p);
        atEdges[static_cast<size_t>(atStart[i] + atFilled[i]++)] = static_cast<int>(e);
      }
    std::vector<bool> used(edges.size(), false);
    std::vector<std::vector<int>> out;
    for (size_t e0 = 0; e0 < edges.size(); ++e0) {
      if (used[e0]) continue;
      used[e0] = true;
      const int start = edges[e0].first;
      int cur = edges[e0].second;
      std::vector<int> loop{start};
      bool closed = false;
      while (true) {
        if (cur == start) {
          closed = true;
          break;
        }
        loop.push_back(cur);
        int next = -1;
        const auto c = static_cast<size_t>(cur);
        for (int k = atStart[c]; k < atStart[c + 1]; ++k) {
          const int e = atEdges[static_cast<size_t>(k)];
          if (used[static_cast<size_t>(e)]) continue;
          used[static_cast<size_t>(e)] = true;
          next = edges[static_cast<size_t>(e)].first == cur ? edges[static_cast<size_t>(e)].second
                                                             : edges[static_cast<size_t>(e)].first;
          break;
        }
        if (next < 0) break;  // an open chain: the mesh is not closed there
        cur = next;
      }
      if (closed && loop.size() >= 3) out.push_back(std::move(loop));
    }
    return out;
  }
};

bool insideRing(Vec2 p, const std::vector<Vec2>& ring) {
  bool in = false;
  for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const Vec2 a = ring[i], b = ring[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

void capPiece(Piece& piece, int sub, const std::vector<Vec3>& pts, const std::vector<Vec2>& flat,
              const std::vector<std::uint32_t>& tris, Vec3 normal, bool flip, const Cutter& c, float uvScale) {
  const auto first = static_cast<std::uint32_t>(piece.pos.size());
  for (size_t i = 0; i < pts.size(); ++i) {
    piece.pos.push_back(pts[i]);
    if (c.hasNormals) piece.nrm.push_back(normal);
    if (c.hasUvs) piece.uv.push_back({0.5f + flat[i].x * uvScale, 0.5f + flat[i].y * uvScale});
    if (c.hasColors) piece.col.push_back(Color::white());
  }
  // The clipper makes no ear of a straight corner; every triangle it gives is kept, however
  // thin, or the cap would open where it meets the sides.
  auto& out = piece.tris[static_cast<size_t>(sub)];
  for (size_t t = 0; t + 2 < tris.size(); t += 3) {
    const std::uint32_t a = first + tris[t], b = first + tris[t + 1], cc = first + tris[t + 2];
    if (flip) out.insert(out.end(), {a, cc, b});
    else out.insert(out.end(), {a, b, cc});
  }
}

void fill(Mesh& out, const Mesh& from, Piece& p, bool hasNormals, bool hasUvs, bool hasColors) {
  out.clear();
  out.name = from.name;
  out.setPositions(p.pos);
  if (hasNormals) out.setNormals(p.nrm);
  if (hasUvs) out.setUvs(p.uv);
  if (hasColors) out.setColors(p.col);
  out.setSubMeshCount(static_cast<int>(p.tris.size()));
  for (size_t s = 0; s < p.tris.size(); ++s) out.setTriangles(p.tris[s], static_cast<int>(s));
  out.recalculateBounds();
}

}  // namespace

SliceResult sliceMesh(const Mesh& mesh, const Plane& plane, Mesh& positive, Mesh& negative, const SliceOptions& options) {
  SliceResult result;
  const size_t n = mesh.vertexCount();
  const int subs = std::max(mesh.subMeshCount(), 1);
  if (n == 0 || mesh.indexCount() < 3) return result;

  const Vec3 size = mesh.bounds().size();
  const float scale = std::max({size.x, size.y, size.z, 1e-6f});
  const float eps = 1e-5f * scale;
  // Kept between slices: a fracture cuts many times and each cut reuses the last one's room.
  struct Scratch {
    std::vector<float> dist;
    std::vector<signed char> side;
    Piece pos, neg;
    Section section;
  };
  thread_local Scratch scratch;
  std::vector<float>& dist = scratch.dist;
  std::vector<signed char>& side = scratch.side;
  dist.resize(n);
  side.resize(n);
  for (size_t i = 0; i < n; ++i) {
    dist[i] = plane.getDistanceToPoint(mesh.positions()[i]);
    side[i] = dist[i] > eps ? 1 : (dist[i] < -eps ? -1 : 0);
  }

  const bool hasNormals = mesh.normals().size() == n, hasUvs = mesh.uvs().size() == n, hasColors = mesh.colors().size() == n;
  const float minArea = 1e-9f * scale * scale;
  Cutter c{mesh, dist, hasNormals, hasUvs, hasColors, minArea * minArea * 4};
  const int capSub = options.capSubMesh >= 0 && options.capSubMesh < subs ? options.capSubMesh : subs;
  const int pieceSubs = options.caps && capSub == subs ? subs + 1 : subs;
  Piece& pos = scratch.pos;
  Piece& neg = scratch.neg;
  for (Piece* p : {&pos, &neg}) p->reset(n, mesh.indexCount(), static_cast<size_t>(pieceSubs));
  Section& section = scratch.section;
  section.reset(eps, mesh.indexCount());

  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const auto tris = mesh.triangles(s);
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
      const std::uint32_t v[3] = {tris[t], tris[t + 1], tris[t + 2]};
      const int sv[3] = {side[v[0]], side[v[1]], side[v[2]]};
      const bool anyPos = sv[0] > 0 || sv[1] > 0 || sv[2] > 0, anyNeg = sv[0] < 0 || sv[1] < 0 || sv[2] < 0;
      if (!anyPos && !anyNeg) {
        // Lying in the plane: it is the face of the piece it looks out of.
        const Vec3 p0 = mesh.positions()[v[0]];
        const Vec3 facing = cross(mesh.positions()[v[2]] - p0, mesh.positions()[v[1]] - p0);
        Piece& into = dot(facing, plane.normal) > 0 ? neg : pos;
        c.triangle(into, s, c.original(into, v[0]), c.original(into, v[1]), c.original(into, v[2]));
        continue;
      }
      if (!anyNeg || !anyPos) {
        Piece& into = anyPos ? pos : neg;
        c.triangle(into, s, c.original(into, v[0]), c.original(into, v[1]), c.original(into, v[2]));
        // An edge lying in the plane is part of the section; counted from the positive side only,
        // so a section through vertices is found once.
        if (anyPos)
          for (int k = 0; k < 3; ++k)
            if (sv[k] == 0 && sv[(k + 1) % 3] == 0)
              section.segment(mesh.positions()[v[k]], mesh.positions()[v[(k + 1) % 3]]);
        continue;
      }
      // Crossing: clip the triangle into a polygon on each side (on-plane corners go to both).
      std::uint32_t polyPos[4], polyNeg[4];
      int np = 0, nn = 0;
      Vec3 onPlane[2];
      int no = 0;
      for (int k = 0; k < 3; ++k) {
        const int k1 = (k + 1) % 3;
        if (sv[k] >= 0) polyPos[np++] = c.original(pos, v[k]);
        if (sv[k] <= 0) polyNeg[nn++] = c.original(neg, v[k]);
        if (sv[k] == 0 && no < 2) onPlane[no++] = mesh.positions()[v[k]];
        if (sv[k] * sv[k1] < 0) {
          polyPos[np++] = c.cut(pos, v[k], v[k1]);
          polyNeg[nn++] = c.cut(neg, v[k], v[k1]);
          float t = 0;
          if (no < 2) onPlane[no++] = c.cutPoint(v[k], v[k1], t);
        }
      }
      for (int k = 1; k + 1 < np; ++k) c.triangle(pos, s, polyPos[0], polyPos[k], polyPos[k + 1]);
      for (int k = 1; k + 1 < nn; ++k) c.triangle(neg, s, polyNeg[0], polyNeg[k], polyNeg[k + 1]);
      if (no == 2) section.segment(onPlane[0], onPlane[1]);
    }
  }

  bool posHas = false, negHas = false;
  for (int s = 0; s < subs; ++s) {
    posHas = posHas || !pos.tris[static_cast<size_t>(s)].empty();
    negHas = negHas || !neg.tris[static_cast<size_t>(s)].empty();
  }
  if (!posHas || !negHas) {
    positive.clear();
    negative.clear();
    return result;
  }
  result.cut = true;

  if (options.caps) {
    const auto loops = section.loops();
    result.capLoops = static_cast<int>(loops.size());
    // Plane coordinates: (u, v) with v = n x u, so a counter-clockwise ring faces along n.
    const Vec3 nrm = plane.normal;
    const Vec3 axis = std::fabs(nrm.x) < 0.9f ? Vec3::right() : Vec3::up();
    const Vec3 u = cross(nrm, axis).normalized(), w = cross(nrm, u);
    std::vector<std::vector<Vec2>> flat(loops.size());
    std::vector<float> area(loops.size());
    for (size_t i = 0; i < loops.size(); ++i) {
      for (int pi : loops[i]) {
        const Vec3 p = section.points[static_cast<size_t>(pi)];
        flat[i].push_back({dot(p, u), dot(p, w)});
      }
      area[i] = std::fabs(ringArea2(flat[i]));
    }
    // Nesting: inside an even number of loops is an outline, inside an odd number a hole of the
    // smallest loop around it.
    std::vector<int> depth(loops.size(), 0), parent(loops.size(), -1);
    for (size_t i = 0; i < loops.size(); ++i)
      for (size_t j = 0; j < loops.size(); ++j) {
        if (i == j || area[j] <= area[i] || !insideRing(flat[i][0], flat[j])) continue;
        ++depth[i];
        if (parent[i] < 0 || area[j] < area[static_cast<size_t>(parent[i])]) parent[i] = static_cast<int>(j);
      }
    for (size_t o = 0; o < loops.size(); ++o) {
      if (depth[o] % 2 != 0) continue;
      std::vector<Vec2> ring = flat[o];
      std::vector<Vec3> pts;
      for (int pi : loops[o]) pts.push_back(section.points[static_cast<size_t>(pi)]);
      std::vector<std::uint32_t> starts;
      for (size_t h = 0; h < loops.size(); ++h) {
        if (parent[h] != static_cast<int>(o) || depth[h] % 2 == 0) continue;
        starts.push_back(static_cast<std::uint32_t>(ring.size()));
        ring.insert(ring.end(), flat[h].begin(), flat[h].end());
        for (int pi : loops[h]) pts.push_back(section.points[static_cast<size_t>(pi)]);
      }
      std::vector<std::uint32_t> tris;
      triangulatePolygon(ring, starts, tris);
      // The negative piece's cap looks along the normal, the positive piece's against it.
      capPiece(neg, capSub, pts, ring, tris, nrm, true, c, options.capUvScale);
      capPiece(pos, capSub, pts, ring, tris, -nrm, false, c, options.capUvScale);
    }
  }
  fill(positive, mesh, pos, hasNormals, hasUvs, hasColors);
  fill(negative, mesh, neg, hasNormals, hasUvs, hasColors);
  return result;
}

}  // namespace eng
