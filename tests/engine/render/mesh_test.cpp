/*
 * Tests a mesh on small built shapes: blend shapes, copying, normals, sub-mesh ranges, validity
 * and bounds. Blend shape weights change what the render accessors return, while the base arrays
 * stay as built. Several tests take one mesh through a run of edits, so the order of steps
 * matters: an expectation reads the state that earlier calls left behind.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh.h"
#include "engine/render/mesh_builders.h"

namespace eng {
namespace {

// Each shape has a single frame at weight 100, so a weight acts as a percentage of its delta. The
// order of adding fixes the indices the tests use: Up is 0, Right is 1.
Mesh twoVertexShapeMesh() {
  Mesh m = meshes::quad();
  std::vector<Vec3> up(m.vertexCount(), Vec3{0, 1, 0});
  std::vector<Vec3> right(m.vertexCount(), Vec3{2, 0, 0});
  EXPECT_TRUE(m.addBlendShapeFrame("Up", 100, up));
  EXPECT_TRUE(m.addBlendShapeFrame("Right", 100, right));
  return m;
}

TEST(MeshBlendShapes, WeightsMoveTheSkinnedCopyOnly) {
  Mesh m = twoVertexShapeMesh();
  ASSERT_EQ(m.blendShapeCount(), 2);
  EXPECT_EQ(m.blendShapeIndex("Right"), 1);
  EXPECT_EQ(m.blendShapeIndex("Missing"), -1);
  Vec3 base = m.positions()[0];
  EXPECT_FALSE(m.hasActiveBlendShapes());
  // Compared by address: with no active weight the render accessor returns the base array itself,
  // not an equal copy.
  EXPECT_EQ(&m.renderPositions(), &m.positions());

  m.clearDirty();
  m.setBlendShapeWeight(0, 50);
  m.setBlendShapeWeight(1, 25);
  EXPECT_TRUE(m.dirty());
  // Half of Up's (0, 1, 0) plus a quarter of Right's (2, 0, 0) is (0.5, 0.5, 0): active shapes add
  // up.
  EXPECT_TRUE((m.renderPositions()[0] == base + Vec3{0.5f, 0.5f, 0}));
  EXPECT_TRUE(m.positions()[0] == base);

  // Weights are not clamped: 200 doubles the delta, -100 reverses it.
  m.setBlendShapeWeight(1, 0);
  m.setBlendShapeWeight(0, 200);
  EXPECT_TRUE((m.renderPositions()[0] == base + Vec3{0, 2, 0}));
  m.setBlendShapeWeight(0, -100);
  EXPECT_TRUE((m.renderPositions()[0] == base + Vec3{0, -1, 0}));

  m.setBlendShapeWeight(0, 0);
  EXPECT_TRUE((m.renderPositions()[0] == base));
  m.setBlendShapeWeight(5, 10);  // ignored with a warning
  EXPECT_EQ(m.blendShapeWeight(5), 0.0f);
}

TEST(MeshBlendShapes, InBetweenFramesInterpolateAndNormalsFollow) {
  Mesh m = meshes::quad();
  const std::size_t n = m.vertexCount();
  std::vector<Vec3> half(n, Vec3{0, 0, -1}), full(n, Vec3{0, 0, 1});
  std::vector<Vec3> tilt(n, Vec3{1, 0, 1});  // normal (0,0,-1) -> (1,0,0)
  ASSERT_TRUE(m.addBlendShapeFrame("Bulge", 50, half, tilt));
  ASSERT_TRUE(m.addBlendShapeFrame("Bulge", 100, full, tilt));
  EXPECT_FALSE(m.addBlendShapeFrame("Bulge", 80, full));  // weights must rise
  EXPECT_FALSE(m.addBlendShapeFrame("Bad", 100, std::vector<Vec3>(n + 1)));
  Vec3 base = m.positions()[0];
  m.setBlendShapeWeight(0, 25);  // half way to the first frame
  EXPECT_TRUE((m.renderPositions()[0] == base + Vec3{0, 0, -0.5f}));
  m.setBlendShapeWeight(0, 75);  // half way between the frames
  // Midway between z -1 at weight 50 and z 1 at weight 100 the delta is 0, so the vertex is back
  // at its base under a nonzero weight.
  EXPECT_TRUE((m.renderPositions()[0] == base));
  m.setBlendShapeWeight(0, 100);
  EXPECT_TRUE((m.renderPositions()[0] == base + Vec3{0, 0, 1}));
  EXPECT_TRUE((m.renderNormals()[0] == (Vec3{1, 0, 0})));
}

TEST(Mesh, CopiesAreIndependentAndStartWithoutBackendData) {
  Mesh a = meshes::box();
  a.clearDirty();
  struct Dummy : BackendResource {};
  int owner = 0;
  a.backendSlot().set(&owner, std::make_unique<Dummy>());
  Mesh b = a;
  b.editPositions()[0] = Vec3{9, 9, 9};
  EXPECT_FALSE(a.positions()[0] == (Vec3{9, 9, 9}));
  EXPECT_TRUE(b.backendSlot().empty());
  EXPECT_NE(a.backendSlot().get(&owner), nullptr);
  EXPECT_EQ(a.backendSlot().get(&b), nullptr);  // another backend does not see it
  EXPECT_FALSE(a.dirty());
  EXPECT_TRUE(b.dirty());
}

TEST(Mesh, RecalculatedNormalsOfABoxAreItsFaceNormals) {
  Mesh m = meshes::box({2, 2, 2});
  std::vector<Vec3> expected = m.normals();
  // Wiping the normals first means the comparison passes only if they are computed afresh.
  m.editNormals().assign(m.vertexCount(), Vec3{});
  m.recalculateNormals();
  ASSERT_EQ(m.normals().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(m.normals()[i] == expected[i]) << i;
}

TEST(Mesh, SubMeshesKeepTheirRangesWhenOneChanges) {
  Mesh m = meshes::quad();
  std::vector<std::uint32_t> a = {0, 1, 2}, b = {0, 2, 3}, bigger = {0, 1, 2, 0, 2, 3};
  m.setTriangles(a, 0);
  EXPECT_EQ(m.addSubMesh(b), 1);
  // Sub-mesh 0 grows from 3 indices to 6, and sub-mesh 1 must still read its own three, ending in
  // vertex 3.
  m.setTriangles(bigger, 0);
  ASSERT_EQ(m.subMeshCount(), 2);
  EXPECT_EQ(m.triangles(0).size(), 6u);
  ASSERT_EQ(m.triangles(1).size(), 3u);
  EXPECT_EQ(m.triangles(1)[2], 3u);
  m.setTriangles(b, 7);  // out of range: ignored
  EXPECT_EQ(m.subMeshCount(), 2);
  m.setSubMeshCount(1);
  EXPECT_EQ(m.indexCount(), 6u);
  EXPECT_TRUE(m.isValid());
  std::vector<std::uint32_t> broken = {0, 1, 99};
  m.setTriangles(broken, 0);
  EXPECT_FALSE(m.isValid());
  m.setTriangles(bigger, 0);
  EXPECT_TRUE(m.isValid());
  // The answer is kept between changes, and each change asks again.
  const std::size_t n = m.vertexCount();
  // Cutting the positions to 2 leaves the indices pointing past the end.
  m.editPositions().resize(2);
  EXPECT_FALSE(m.isValid());
  m.editPositions().resize(n);
  EXPECT_TRUE(m.isValid());
}

TEST(Mesh, BoundsFollowEditedAndSkinnedVertices) {
  Mesh m = meshes::quad({2, 2});
  EXPECT_TRUE(m.bounds().size() == (Vec3{2, 2, 0}));
  std::vector<Vec3> lift(m.vertexCount(), Vec3{0, 0, 3});
  m.addBlendShapeFrame("Lift", 100, lift);
  m.setBlendShapeWeight(0, 100);
  m.recalculateBounds();
  // The quad has no depth, so its centre reaches z = 3 only if the bounds are taken from the
  // blended vertices.
  EXPECT_NEAR(m.bounds().center.z, 3.0f, 1e-5f);
}

}  // namespace
}  // namespace eng
