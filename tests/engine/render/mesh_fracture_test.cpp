/*
 * Runs fractureMesh on one closed box at several cascade counts and measures the pieces with the
 * shared mesh checks. A hole shows up as an open edge, an inside-out piece as a negative volume,
 * and lost or doubled material as a wrong sum.
 */
#include "engine/render/mesh_fracture.h"

#include "engine/render/mesh_builders.h"
#include "mesh_checks.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(MeshFracture, CascadesBreakAMeshIntoClosedFragmentsThatShareItsVolumeAndMaterial) {
  const Mesh vase = meshes::roundedBox({1, 1.4f, 1}, 0.15f, 4);
  const float whole = mesh_checks::volume6(vase);
  for (int cascades : {1, 3, 4}) {
    SCOPED_TRACE(cascades);
    Random rng(static_cast<uint64_t>(11 + cascades));
    std::vector<Mesh> parts;
    fractureMesh(vase, rng, parts, {.cascades = cascades});
    EXPECT_GE(parts.size(), 2u);
    // Each cascade at most doubles the pieces: 3 cascades allow 1 << 3 = 8.
    EXPECT_LE(parts.size(), 1u << cascades);
    float sum = 0;
    for (const Mesh& m : parts) {
      EXPECT_EQ(mesh_checks::openEdges(m), 0);
      EXPECT_GT(mesh_checks::volume6(m), 0);
      EXPECT_EQ(m.subMeshCount(), 1) << "the inside takes the item's own material";
      sum += mesh_checks::volume6(m);
    }
    EXPECT_NEAR(sum, whole, 2e-3f * whole);
  }
  // Nothing to cut: the mesh comes back whole.
  Random rng(1);
  std::vector<Mesh> parts;
  fractureMesh(vase, rng, parts, {.cascades = 0});
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(parts[0].triangleCount(), vase.triangleCount());
}

}  // namespace
}  // namespace eng
