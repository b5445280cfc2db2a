#include "engine/core/math/angles.h"
#include "engine/render/mesh_slice.h"

#include "engine/render/mesh_builders.h"
#include "mesh_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace eng {
namespace {

using mesh_checks::openEdges;
using mesh_checks::volume6;


float capArea(const Mesh& m, int sub) {
  float a = 0;
  const auto tris = m.triangles(sub);
  for (size_t t = 0; t + 2 < tris.size(); t += 3) {
    const Vec3 p = m.positions()[tris[t]];
    a += cross(m.positions()[tris[t + 1]] - p, m.positions()[tris[t + 2]] - p).length() / 2;
  }
  return a;
}

Mesh lShapedBar() {
  // An L outline pushed along z: cut across z, its section is concave.
  const Vec2 l[] = {{0, 0}, {2, 0}, {2, 0.6f}, {0.6f, 0.6f}, {0.6f, 2}, {0, 2}};
  return meshes::extrude(l, {.depth = 1});
}

Mesh washer() {
  // A thick ring about y: cut across y, its section is an annulus.
  const Vec2 profile[] = {{0.5f, -0.3f}, {1, -0.3f}, {1, 0.3f}, {0.5f, 0.3f}, {0.5f, -0.3f}};
  return meshes::lathe(profile, 48, {.smoothAngle = 10});
}

TEST(MeshSlice, CutPiecesAreClosedFaceOutAndShareTheVolumeWithCapsOfTheSectionsArea) {
  struct Case {
    const char* what;
    Mesh mesh;
    Plane plane;
    float capArea;  // < 0: not checked
    int loops;
  };
  std::vector<Case> cases;
  cases.push_back({"a box off its middle", meshes::box({1, 2, 1}), Plane({1, 0.3f, 0}, Vec3{0.1f, 0, 0}), -1, 1});
  cases.push_back({"a concave section", lShapedBar(), Plane({0, 0, 1}, Vec3{0, 0, 0.1f}), 2 * 0.6f + 1.4f * 0.6f, 1});
  cases.push_back({"a section with a hole", washer(), Plane({0, 1, 0}, Vec3{0, 0.05f, 0}),
                   24 * (1 - 0.25f) * std::sin(2 * kPi / 48), 2});
  // The equator of this sphere is a ring of its vertices: the cut runs through them.
  cases.push_back({"a cut through vertices", meshes::uvSphere(0.5f, 24, 12), Plane({0, 1, 0}, Vec3{0, 0, 0}), -1, 1});
  // The torus's tube is a 16-sided polygon.
  cases.push_back({"two loops", meshes::torus(0.6f, 0.2f, 48, 16), Plane({0, 0, 1}, Vec3{0, 0, 0.01f}),
                   2 * 8 * 0.2f * 0.2f * std::sin(2 * kPi / 16), 2});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(openEdges(c.mesh), 0) << "the fixture is closed";
    Mesh pos, neg;
    const SliceResult r = sliceMesh(c.mesh, c.plane, pos, neg);
    ASSERT_TRUE(r.cut);
    EXPECT_EQ(r.capLoops, c.loops);
    EXPECT_EQ(openEdges(pos), 0);
    EXPECT_EQ(openEdges(neg), 0);
    const float whole = volume6(c.mesh);
    ASSERT_GT(whole, 0);
    EXPECT_GT(volume6(pos), 0);
    EXPECT_GT(volume6(neg), 0);
    EXPECT_NEAR(volume6(pos) + volume6(neg), whole, 1e-3f * whole);
    for (const Mesh* m : {&pos, &neg}) {
      EXPECT_TRUE(m->isValid());
      EXPECT_EQ(m->subMeshCount(), 2) << "the cap's own sub-mesh follows the mesh's";
      for (Vec3 p : m->positions()) EXPECT_GE(c.plane.getDistanceToPoint(p) * (m == &pos ? 1 : -1), -1e-4f);
      for (Vec3 n : m->normals()) EXPECT_NEAR(n.length(), 1, 1e-3f);
    }
    if (c.capArea > 0) {
      EXPECT_NEAR(capArea(pos, 1), c.capArea, 0.01f * c.capArea);
      EXPECT_NEAR(capArea(neg, 1), c.capArea, 0.01f * c.capArea);
    }
  }
}

TEST(MeshSlice, APlaneThatMissesCutsNothing) {
  Mesh pos, neg;
  pos = meshes::box();
  for (const Plane& p : {Plane({0, 1, 0}, Vec3{0, 3, 0}), Plane({0, 1, 0}, Vec3{0, 0.5f, 0})}) {
    const SliceResult r = sliceMesh(meshes::box(), p, pos, neg);
    EXPECT_FALSE(r.cut);
    EXPECT_EQ(pos.vertexCount() + neg.vertexCount(), 0u);
  }
}

TEST(MeshSlice, SubMeshesUvsAndNormalsCarryOverAndTheCapTakesItsOwnMapping) {
  Mesh box = meshes::box({2, 2, 2});
  // Two sub-meshes: the first six faces' halves.
  std::vector<std::uint32_t> all = box.indices(), a(all.begin(), all.begin() + 18), b(all.begin() + 18, all.end());
  box.setSubMeshCount(2);
  box.setTriangles(a, 0);
  box.setTriangles(b, 1);
  box.setColor(Color{0.2f, 0.4f, 0.6f, 1});
  Mesh pos, neg;
  ASSERT_TRUE(sliceMesh(box, Plane({0, 1, 0}, Vec3{0, 0.5f, 0}), pos, neg, {.capUvScale = 0.25f}).cut);
  for (const Mesh* m : {&pos, &neg}) {
    ASSERT_EQ(m->subMeshCount(), 3);
    EXPECT_FALSE(m->triangles(0).empty());
    EXPECT_FALSE(m->triangles(1).empty());
    ASSERT_FALSE(m->triangles(2).empty());
    for (std::uint32_t i : m->triangles(2)) {  // the cap: flat, facing out, its own UVs
      const Vec3 n = m->normals()[i];
      EXPECT_NEAR(n.y, m == &pos ? -1 : 1, 1e-5f);
      EXPECT_NEAR(m->positions()[i].y, 0.5f, 1e-5f);
      EXPECT_GE(m->uvs()[i].x, 0.5f - 0.25f * 1.5f);
      EXPECT_LE(m->uvs()[i].x, 0.5f + 0.25f * 1.5f);
    }
    for (std::uint32_t i : m->triangles(0)) {
      EXPECT_NEAR(m->colors()[i].b, 0.6f, 1e-5f);
      EXPECT_GE(m->uvs()[i].y, -1e-5f);
      EXPECT_LE(m->uvs()[i].y, 1 + 1e-5f);
    }
  }
  // A side face cut at y = 0.5 of -1..1: its new corners sit three quarters up its UVs.
  bool blended = false;
  for (size_t i = 0; i < pos.vertexCount(); ++i)
    if (std::fabs(pos.positions()[i].y - 0.5f) < 1e-5f && std::fabs(pos.normals()[i].x - 1) < 1e-5f)
      blended = blended || std::fabs(pos.uvs()[i].y - 0.75f) < 1e-4f || std::fabs(pos.uvs()[i].y - 0.25f) < 1e-4f;
  EXPECT_TRUE(blended);

  // Cut again into the cap's sub-mesh: no more sub-meshes, the new cap joins the old.
  Mesh top, bottom;
  ASSERT_TRUE(sliceMesh(pos, Plane({1, 0, 0}, Vec3{0, 0, 0}), top, bottom, {.capSubMesh = 2}).cut);
  EXPECT_EQ(top.subMeshCount(), 3);
  EXPECT_EQ(openEdges(top), 0);
}

TEST(MeshSlice, ASliverCutDropsItsDegenerateTriangles) {
  // A plane a hair inside a corner of the box makes triangles too thin to keep.
  Mesh pos, neg;
  const Plane p({1, 1, 1}, Vec3{0.5f - 1e-6f, 0.5f, 0.5f});
  sliceMesh(meshes::box(), p, pos, neg);
  for (const Mesh* m : {&pos, &neg})
    for (size_t t = 0; t + 2 < m->indices().size(); t += 3) {
      const Vec3 a = m->positions()[m->indices()[t]];
      EXPECT_GT(cross(m->positions()[m->indices()[t + 1]] - a, m->positions()[m->indices()[t + 2]] - a).sqrMagnitude(), 0);
    }
}

}  // namespace
}  // namespace eng
