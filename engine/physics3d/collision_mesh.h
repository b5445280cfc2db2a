#pragma once
// Triangle data for a MeshCollider: positions, triangle indices and optional UVs (one per
// position). Made from raw arrays so any mesh source can feed it.
#include "engine/core/math/vec2.h"
#include "engine/core/math/vec3.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace eng {

struct CollisionMesh {
  std::vector<Vec3> positions;
  std::vector<uint32_t> indices;  // three per triangle
  std::vector<Vec2> uvs;          // empty, or one per position

  static std::shared_ptr<const CollisionMesh> make(std::span<const Vec3> positions, std::span<const uint32_t> indices,
                                                   std::span<const Vec2> uvs = {}) {
    auto m = std::make_shared<CollisionMesh>();
    m->positions.assign(positions.begin(), positions.end());
    m->indices.assign(indices.begin(), indices.end());
    m->uvs.assign(uvs.begin(), uvs.end());
    return m;
  }
  size_t triangleCount() const { return indices.size() / 3; }
};

using CollisionMeshRef = std::shared_ptr<const CollisionMesh>;

}  // namespace eng
