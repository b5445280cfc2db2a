#pragma once
// Internal helper of the mesh builders: accumulates vertices and triangles, then hands them to a Mesh.
#include <cstdint>
#include <vector>

#include "engine/render/mesh.h"

namespace eng::meshes::detail {

class MeshWriter {
 public:
  std::uint32_t vertex(Vec3 p, Vec3 n, Vec2 uv) {
    pos_.push_back(p);
    nrm_.push_back(n);
    uv_.push_back(uv);
    return static_cast<std::uint32_t>(pos_.size() - 1);
  }
  // Adds a triangle, fixing its winding to agree with the corners' normals and dropping it when
  // degenerate (poles, apexes). Builders then only need correct normals.
  void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    Vec3 g = cross(pos_[c] - pos_[a], pos_[b] - pos_[a]);
    if (g.sqrMagnitude() < 1e-14f) return;
    if (dot(g, nrm_[a] + nrm_[b] + nrm_[c]) < 0) std::swap(b, c);
    idx_.insert(idx_.end(), {a, b, c});
  }
  void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    triangle(a, b, c);
    triangle(a, c, d);
  }
  // Grid of (cols+1) x (rows+1) vertices starting at `first`, row-major.
  void grid(std::uint32_t first, int cols, int rows) {
    auto at = [&](int c, int r) { return first + static_cast<std::uint32_t>(r * (cols + 1) + c); };
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) quad(at(c, r), at(c + 1, r), at(c + 1, r + 1), at(c, r + 1));
  }
  std::uint32_t count() const { return static_cast<std::uint32_t>(pos_.size()); }

  Mesh finish(const char* name) {
    Mesh m;
    m.name = name;
    m.setPositions(pos_);
    m.setNormals(nrm_);
    m.setUvs(uv_);
    m.setTriangles(idx_, 0);
    m.recalculateBounds();
    return m;
  }

 private:
  std::vector<Vec3> pos_, nrm_;
  std::vector<Vec2> uv_;
  std::vector<std::uint32_t> idx_;
};

}  // namespace eng::meshes::detail
