#include "engine/core/math/polygon_triangulate.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {
namespace {

using Index = std::uint32_t;

// Inside or on the edges: a point on an ear's edge (a bridge's far end) blocks the ear.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}

bool samePoint(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }

bool properCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const float d1 = cross(b - a, c - a), d2 = cross(b - a, d - a), d3 = cross(d - c, a - c), d4 = cross(d - c, b - c);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// p lies on segment ab, short of its ends.
bool onSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float len2 = ab.sqrMagnitude();
  if (len2 <= 0 || std::fabs(cross(ab, p - a)) > 1e-6f * len2) return false;
  const float t = dot(p - a, ab) / len2;
  return t > 1e-6f && t < 1 - 1e-6f;
}

// Direction d leaves ring vertex i into the ring's inside (the ring counter-clockwise).
bool locallyInside(const std::vector<Index>& ring, size_t i, Vec2 d, std::span<const Vec2> p) {
  const size_t n = ring.size();
  const Vec2 v = p[ring[i]], prev = p[ring[(i + n - 1) % n]], next = p[ring[(i + 1) % n]];
  const Vec2 toNext = next - v, toPrev = prev - v;
  if (cross(v - prev, next - v) >= 0) return cross(toNext, d) > 0 && cross(d, toPrev) > 0;
  return !(cross(toPrev, d) >= 0 && cross(d, toNext) >= 0);
}

// Joins hole `hole` (clockwise) into `ring` (counter-clockwise) through the hole's vertex and a
// ring vertex nearest to each other that see each other: the bridge crosses no edge of the ring,
// of this hole or of the holes still to come, and leaves the ring vertex into the inside.
void bridge(std::vector<Index>& ring, const std::vector<Index>& hole, std::span<const std::vector<Index>> later,
            std::span<const Vec2> p) {
  auto clear = [&](Vec2 m, Vec2 v, const std::vector<Index>& r) {
    for (size_t k = 0; k < r.size(); ++k) {
      const Vec2 a = p[r[k]], b = p[r[(k + 1) % r.size()]];
      if (properCross(m, v, a, b) || onSegment(a, m, v)) return false;
    }
    return true;
  };
  // From the hole's rightmost vertex to the nearest ring vertex it sees; any hole vertex if
  // that one sees none.
  size_t right = 0;
  for (size_t h = 1; h < hole.size(); ++h)
    if (p[hole[h]].x > p[hole[right]].x) right = h;
  std::vector<std::pair<float, size_t>> byDistance(ring.size());
  size_t hm = right, pick = 0;
  bool found = false;
  for (size_t k = 0; k < hole.size() && !found; ++k) {
    const size_t h = (right + k) % hole.size();
    const Vec2 m = p[hole[h]];
    for (size_t r = 0; r < ring.size(); ++r) byDistance[r] = {(p[ring[r]] - m).sqrMagnitude(), r};
    std::sort(byDistance.begin(), byDistance.end());
    for (const auto& [d, r] : byDistance) {
      const Vec2 v = p[ring[r]];
      if (d <= 0 || !locallyInside(ring, r, m - v, p) || !clear(m, v, ring) || !clear(m, v, hole)) continue;
      bool free = true;
      for (const auto& other : later) free = free && clear(m, v, other);
      if (!free) continue;
      hm = h;
      pick = r;
      found = true;
      break;
    }
  }
  std::vector<Index> joined;
  joined.reserve(ring.size() + hole.size() + 2);
  joined.insert(joined.end(), ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(pick) + 1);
  for (size_t k = 0; k <= hole.size(); ++k) joined.push_back(hole[(hm + k) % hole.size()]);
  joined.insert(joined.end(), ring.begin() + static_cast<std::ptrdiff_t>(pick), ring.end());
  ring.swap(joined);
}

}  // namespace

float ringArea2(std::span<const Vec2> ring) {
  float a = 0;
  for (size_t i = 0, n = ring.size(); i < n; ++i) a += cross(ring[i], ring[(i + 1) % n]);
  return a;
}

bool triangulatePolygon(std::span<const Vec2> points, std::span<const std::uint32_t> ringStarts,
                        std::vector<std::uint32_t>& out) {
  const Index total = static_cast<Index>(points.size());
  auto ringOf = [&](size_t r) {
    const Index from = r == 0 ? 0 : ringStarts[r - 1];
    const Index to = r < ringStarts.size() ? ringStarts[r] : total;
    std::vector<Index> ids;
    for (Index i = from; i < to; ++i) ids.push_back(i);
    std::vector<Vec2> pts;
    for (Index i : ids) pts.push_back(points[i]);
    return std::pair{ids, ringArea2(pts)};
  };
  auto [ring, outerArea] = ringOf(0);
  if (ring.size() < 3) return ring.empty();
  if (outerArea < 0) std::reverse(ring.begin(), ring.end());

  // Holes clockwise, joined from the rightmost in, so each bridge only crosses what is joined.
  std::vector<std::vector<Index>> holes;
  for (size_t r = 1; r <= ringStarts.size(); ++r) {
    auto [h, area] = ringOf(r);
    if (h.size() < 3) continue;
    if (area > 0) std::reverse(h.begin(), h.end());
    holes.push_back(std::move(h));
  }
  auto rightmost = [&](const std::vector<Index>& h) {
    float x = -std::numeric_limits<float>::infinity();
    for (Index i : h) x = std::max(x, points[i].x);
    return x;
  };
  std::sort(holes.begin(), holes.end(), [&](const auto& a, const auto& b) { return rightmost(a) > rightmost(b); });
  for (size_t h = 0; h < holes.size(); ++h)
    bridge(ring, holes[h], std::span(holes).subspan(h + 1), points);

  bool clean = true;
  std::vector<Index> left = std::move(ring);
  // Only a corner that does not turn left can lie inside an ear: keep a mark per point so the
  // ear test skips the rest.
  std::vector<char> bends(points.size(), 1), twice(points.size(), 0);
  {
    std::vector<char> seen(points.size(), 0);
    for (Index k : left) (seen[k] ? twice[k] : seen[k]) = 1;
  }
  auto mark = [&](size_t at) {
    const size_t n = left.size();
    if (twice[left[at % n]]) return;  // a bridge's end has two corners: always tested
    const Vec2 a = points[left[(at + n - 1) % n]], b = points[left[at % n]], c = points[left[(at + 1) % n]];
    bends[left[at % n]] = cross(b - a, c - b) <= 0;
  };
  for (size_t k = 0; k < left.size(); ++k) mark(k);
  auto remove = [&](size_t at) {
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    if (left.size() >= 3) {
      const size_t n = left.size();
      mark((at + n - 1) % n);
      mark(at % n);
    }
  };
  size_t sinceClip = 0;
  size_t i = 0;
  while (left.size() > 3) {
    const size_t n = left.size();
    i %= n;
    const Index a = left[(i + n - 1) % n], b = left[i], c = left[(i + 1) % n];
    const Vec2 pa = points[a], pb = points[b], pc = points[c];
    float turn = cross(pb - pa, pc - pb);
    const float scale = (pb - pa).sqrMagnitude() + (pc - pb).sqrMagnitude();
    if (samePoint(pa, pb) || samePoint(pb, pc)) {
      remove(i);  // a bridge's doubled corner
      sinceClip = 0;
      continue;
    }
    // A corner on a straight line is no ear (it would be a sliver), but it stays in the ring so
    // the triangles beside it use it and the cap meets every point of the cut edge.
    if (std::fabs(turn) <= 1e-5f * scale) turn = 0;
    bool clip = turn > 0;
    if (clip)
      for (Index o : left) {
        if (!bends[o]) continue;
        const Vec2 po = points[o];
        if (samePoint(po, pa) || samePoint(po, pb) || samePoint(po, pc)) continue;
        if (insideTriangle(po, pa, pb, pc)) {
          clip = false;
          break;
        }
      }
    if (clip) {
      out.insert(out.end(), {a, b, c});
      remove(i);
      sinceClip = 0;
      continue;
    }
    i = (i + 1) % n;
    if (++sinceClip > n) {  // a full turn without an ear: a line of points, or a ring crossing itself
      std::vector<Vec2> rest;
      for (Index k : left) rest.push_back(points[k]);
      if (std::fabs(ringArea2(rest)) <= 1e-6f * scale) left.clear();
      else clean = false;
      break;
    }
  }
  if (left.empty()) {
  } else if (left.size() == 3) {
    const Vec2 pa = points[left[0]], pb = points[left[1]], pc = points[left[2]];
    if (cross(pb - pa, pc - pb) > 0) out.insert(out.end(), {left[0], left[1], left[2]});
  } else {
    for (size_t k = 1; k + 1 < left.size(); ++k) out.insert(out.end(), {left[0], left[k], left[k + 1]});
  }
  return clean;
}

}  // namespace eng
