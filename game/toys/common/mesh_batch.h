#pragma once
// Copies of small meshes, each scaled, turned and moved, gathered into one mesh: a die's pips, a
// virus's spikes. One renderer instead of dozens keeps a moving object cheap.
#include "engine/core/math/quat.h"
#include "engine/core/math/vec3.h"
#include "engine/render/mesh.h"

#include <cstdint>
#include <vector>

namespace calmora {

class MeshBatch {
 public:
  void add(const eng::Mesh& mesh, eng::Vec3 at, eng::Vec3 scale = {1, 1, 1}, eng::Quat turn = eng::Quat::identity());
  eng::Mesh build() const;

 private:
  std::vector<eng::Vec3> positions_, normals_;
  std::vector<std::uint32_t> tris_;
};

}  // namespace calmora
