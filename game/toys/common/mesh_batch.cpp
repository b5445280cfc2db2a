/*
 * Appends transformed copies of meshes to shared vertex and index lists, which `build` turns into
 * one mesh without emptying them, so more can be added and built later.
 */
#include "game/toys/common/mesh_batch.h"

namespace calmora {

void MeshBatch::add(const eng::Mesh& m, eng::Vec3 at, eng::Vec3 scale, eng::Quat turn) {
  // Indices count from the mesh's own first vertex: after 24 vertices are stored, its index 0 must
  // become 24.
  const auto base = static_cast<std::uint32_t>(positions_.size());
  const bool hasNormals = m.normals().size() == m.vertexCount();
  for (std::size_t i = 0; i < m.vertexCount(); ++i) {
    const eng::Vec3 p = m.positions()[i];
    positions_.push_back(turn * eng::Vec3{p.x * scale.x, p.y * scale.y, p.z * scale.z} + at);
    // Normals take the inverse scale, so a flattened sphere still shades as one.
    const eng::Vec3 n = hasNormals ? m.normals()[i] : eng::Vec3{0, 1, 0};
    // Every scale component must be non-zero, as the normal is divided by it.
    normals_.push_back(turn * eng::Vec3{n.x / scale.x, n.y / scale.y, n.z / scale.z}.normalized());
  }
  for (std::uint32_t i : m.indices()) tris_.push_back(base + i);
}

eng::Mesh MeshBatch::build() const {
  eng::Mesh m;
  m.setPositions(positions_);
  m.setNormals(normals_);
  m.setTriangles(tris_);
  m.recalculateBounds();
  return m;
}

}  // namespace calmora
