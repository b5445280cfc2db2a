/*
 * Builds the ribbon in scratch arrays and then hands them to the mesh. build() first drops
 * repeated points, then writes each point's vertices across the line as the viewer sees it and
 * notes in ends_ which of them the neighbouring segments attach to, adding corner and cap fans on
 * the way. A last pass joins consecutive entries with quads. The arrays are cleared but kept
 * between calls, so room from earlier builds or from reserve() is used again.
 */
#include "engine/render/components/line_strip.h"

#include <algorithm>
#include <cmath>

namespace eng {

Vec3 LineStripBuilder::viewNormal(Vec3 p, const StripView& v) const {
  if (!v.faceCamera) return v.planeNormal.normalized();
  if (v.orthographic) return v.cameraForward.normalized();
  Vec3 d = p - v.cameraPosition;
  // Under perspective the direction differs per point; a point at the camera itself has none and
  // takes the camera's forward axis.
  return d.sqrMagnitude() > 1e-12f ? d.normalized() : v.cameraForward.normalized();
}

std::uint32_t LineStripBuilder::vertex(Vec3 p, float u, float v, Color c) {
  pos_.push_back(p);
  uv_.push_back({u, v});
  col_.push_back(c);
  return static_cast<std::uint32_t>(pos_.size() - 1);
}

void LineStripBuilder::quad(std::uint32_t a0, std::uint32_t b0, std::uint32_t a1, std::uint32_t b1) {
  idx_.insert(idx_.end(), {a0, b0, b1, a0, b1, a1});
}

void LineStripBuilder::reserve(std::size_t points, int cornerVertices, int capVertices, Mesh& out) {
  const std::size_t corners = static_cast<std::size_t>(std::clamp(cornerVertices, 0, 16));
  const std::size_t caps = static_cast<std::size_t>(std::clamp(capVertices, 0, 16));
  // A round corner uses one inner vertex, the first outer one and corners + 1 more. For 100
  // points, 4 corner and 2 cap vertices that makes 100 * 7 + 4 = 704 vertices and 100 * 21 + 18 =
  // 2118 indices.
  const std::size_t vertices = points * (corners + 3) + 2 * caps;
  const std::size_t indices = points * (6 + 3 * (corners + 1)) + 6 * (caps + 1);
  pts_.reserve(points);
  dist_.reserve(points);
  ends_.reserve(points);
  pos_.reserve(vertices);
  uv_.reserve(vertices);
  col_.reserve(vertices);
  idx_.reserve(indices);
  out.editPositions().reserve(vertices);
  out.editUvs().reserve(vertices);
  out.editColors().reserve(vertices);
  out.reserveIndices(indices);
  out.setSubMeshCount(1);  // the one sub-mesh every build writes
}

void LineStripBuilder::build(std::span<const StripPoint> points, bool loop, int cornerVertices, int capVertices,
                             const StripView& view, Mesh& out) {
  pts_.clear();
  dist_.clear();
  ends_.clear();
  pos_.clear();
  uv_.clear();
  col_.clear();
  idx_.clear();
  // Points within 1e-6 of the last kept one give no usable direction and are skipped; the kept
  // one's width and colour stand.
  for (const StripPoint& p : points)
    if (pts_.empty() || (p.position - pts_.back().position).sqrMagnitude() > 1e-12f) pts_.push_back(p);
  if (loop && pts_.size() > 2 && (pts_.front().position - pts_.back().position).sqrMagnitude() <= 1e-12f) pts_.pop_back();
  const std::size_t n = pts_.size();
  if (n < 2) loop = false;
  // Closing two points would lay a second segment over the first.
  if (loop && n < 3) loop = false;
  const int corners = std::clamp(cornerVertices, 0, 16);
  const int caps = loop ? 0 : std::clamp(capVertices, 0, 16);

  if (n >= 2) {
    float total = 0;
    dist_.push_back(0);
    for (std::size_t i = 1; i < n; ++i) dist_.push_back(total += (pts_[i].position - pts_[i - 1].position).length());
    if (loop) total += (pts_[0].position - pts_[n - 1].position).length();
    const float inv = total > 0 ? 1.0f / total : 0.0f;

    for (std::size_t i = 0; i < n; ++i) {
      const StripPoint& sp = pts_[i];
      const Vec3 p = sp.position;
      const float half = std::max(sp.width, 0.0f) * 0.5f;
      const float u = dist_[i] * inv;
      const Vec3 nv = viewNormal(p, view);
      const bool hasPrev = loop || i > 0, hasNext = loop || i + 1 < n;
      const Vec3 prev = pts_[(i + n - 1) % n].position, next = pts_[(i + 1) % n].position;
      const Vec3 dirIn = hasPrev ? (p - prev).normalized() : (next - p).normalized();
      const Vec3 dirOut = hasNext ? (next - p).normalized() : dirIn;
      Vec3 sideIn = cross(dirIn, nv).normalized(), sideOut = cross(dirOut, nv).normalized();
      // A segment running along the view direction has no side vector, so it borrows that of its
      // neighbour.
      if (sideIn.sqrMagnitude() < 0.5f) sideIn = sideOut;
      if (sideOut.sqrMagnitude() < 0.5f) sideOut = sideIn;
      Ends e{};
      // Line ends, unrounded lines and turns of less than about 0.8 degrees, or almost straight
      // back, get one vertex pair shared by both segments.
      if (!hasPrev || !hasNext || corners == 0 || std::abs(dot(sideIn, sideOut)) > 0.9999f) {
        Vec3 m = (sideIn + sideOut).normalized();
        if (m.sqrMagnitude() < 0.5f) m = sideOut;
        // Mitre, limited so sharp turns do not spike.
        const float len = half / std::max(dot(m, sideOut), 0.3f);
        e.inA = e.outA = vertex(p - m * len, u, 0, sp.color);
        e.inB = e.outB = vertex(p + m * len, u, 1, sp.color);
      } else {
        const float outer = dot(dirOut, sideIn) > 0 ? -1.0f : 1.0f;  // the line bends away from this side
        Vec3 m = (sideIn + sideOut).normalized();
        // At a 90 degree turn the dot is 0.707, so the inner corner lies 1.41 half widths from the
        // point; the 0.3 floor stops it at 3.33.
        const float len = half / std::max(dot(m, sideOut), 0.3f);
        const std::uint32_t inner = vertex(p - m * (outer * len), u, outer > 0 ? 0.0f : 1.0f, sp.color);
        const float vOuter = outer > 0 ? 1.0f : 0.0f;
        std::uint32_t first = vertex(p + sideIn * (outer * half), u, vOuter, sp.color), last = first;
        for (int k = 1; k <= corners + 1; ++k) {
          float t = static_cast<float>(k) / static_cast<float>(corners + 1);
          Vec3 s = lerp(sideIn, sideOut, t).normalized();
          std::uint32_t v = vertex(p + s * (outer * half), u, vOuter, sp.color);
          idx_.insert(idx_.end(), {inner, last, v});
          last = v;
        }
        // Both segments share the inner vertex, while the outer side arrives at the first fan
        // vertex and leaves from the last. The bend decides which side is A.
        if (outer > 0) {
          e = {inner, first, inner, last};
        } else {
          e = {first, inner, last, inner};
        }
      }
      ends_.push_back(e);
      if (caps > 0 && (!hasPrev || !hasNext)) {
        // Half disc fanned from the A vertex round the end to the B vertex.
        const Vec3 back = hasPrev ? dirIn : -dirOut;  // pointing out of the line
        const Vec3 side = hasPrev ? sideIn : sideOut;
        std::uint32_t a = ends_.back().outA, b = ends_.back().outB, last = a;
        // With caps = 3 the angles are 45, 90 and 135 degrees, going from the A side over the tip
        // to the B side.
        for (int k = 1; k <= caps; ++k) {
          float ang = 3.14159265f * static_cast<float>(k) / static_cast<float>(caps + 1);
          Vec3 dir = -side * std::cos(ang) + back * std::sin(ang);
          std::uint32_t v = vertex(p + dir * half, u, 0.5f - 0.5f * std::cos(ang), sp.color);
          idx_.insert(idx_.end(), {a, last, v});
          last = v;
        }
        idx_.insert(idx_.end(), {a, last, b});
      }
    }
    const std::size_t segments = loop ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
      const Ends& a = ends_[i];
      const Ends& b = ends_[(i + 1) % n];
      quad(a.outA, a.outB, b.inA, b.inB);
    }
  }
  out.setPositions(pos_);
  out.setUvs(uv_);
  out.setColors(col_);
  // No normals are computed, and old ones in a reused mesh might not match the new vertex count.
  auto& nrm = out.editNormals();
  nrm.clear();
  out.setSubMeshCount(1);
  out.setTriangles(idx_, 0);
  out.recalculateBounds();
}

}  // namespace eng
