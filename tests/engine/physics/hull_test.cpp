#include "physics_fixture.h"

#include "engine/physics3d/mesh_collider.h"
#include "engine/physics3d/physics.h"

using namespace eng;
using physics_test::PhysicsTest;

namespace {

struct Piece {
  std::vector<Vec3> positions;
  std::vector<uint32_t> indices;
};

// Cuts the unit cube (centred on the origin) by the plane x = cut, the way fragments are
// made at run time: corners on each side plus the points where edges cross the plane.
// Only the points matter for a hull, so the triangles are a simple fan.
std::pair<Piece, Piece> cutCube(float cut) {
  std::vector<Vec3> corners;
  for (int i = 0; i < 8; ++i) corners.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
  Piece left, right;
  for (Vec3 c : corners) (c.x < cut ? left : right).positions.push_back(c);
  for (int i = 0; i < 8; ++i)
    for (int j = i + 1; j < 8; ++j) {
      Vec3 a = corners[i], b = corners[j];
      if ((a - b).sqrMagnitude() != 1.0f || (a.x < cut) == (b.x < cut)) continue;
      float t = (cut - a.x) / (b.x - a.x);
      Vec3 p = lerp(a, b, t);
      left.positions.push_back(p);
      right.positions.push_back(p);
    }
  for (Piece* p : {&left, &right})
    for (uint32_t i = 1; i + 1 < p->positions.size(); ++i) p->indices.insert(p->indices.end(), {0, i, i + 1});
  return {left, right};
}

}  // namespace

TEST_F(PhysicsTest, ConvexHullsOfACubeCutInTwoFallAndRestAsTheirHalves) {
  box3d("ground", {0, -0.5f, 0}, {20, 1, 20}, false);
  auto [left, right] = cutCube(0.2f);
  ASSERT_EQ(left.positions.size(), 8u);
  auto& a = object("left", {-2, 2, 0});
  auto& mcA = a.addComponent<MeshCollider>();
  mcA.setConvex(true);
  mcA.setMesh(left.positions, left.indices);
  a.addComponent<Rigidbody>();
  auto& b = object("right", {2, 3, 0});
  auto& mcB = b.addComponent<MeshCollider>();
  mcB.setMesh(right.positions, right.indices);  // dynamic: the hull is used even without convex
  b.addComponent<Rigidbody>();
  frames(200);
  // Each piece rests on its bottom face: its origin half a unit above the ground, unrotated.
  EXPECT_NEAR(a.transform().position().y, 0.5f, 0.03f);
  EXPECT_NEAR(b.transform().position().y, 0.5f, 0.03f);
  EXPECT_GT(a.transform().up().y, 0.998f);  // upright (a turn about the vertical is fine)
  EXPECT_GT(b.transform().up().y, 0.998f);
  // The cut faces are where the cut was: rays from the gap between the pieces.
  float ax = a.transform().position().x, bx = b.transform().position().x;
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({0, 0.5f, 0}, Vec3::left(), hit));
  EXPECT_EQ(hit.transform, &a.transform());
  EXPECT_NEAR(hit.point.x, ax + 0.2f, 0.02f);
  ASSERT_TRUE(Physics::raycast({0, 0.5f, 0}, Vec3::right(), hit));
  EXPECT_EQ(hit.transform, &b.transform());
  EXPECT_NEAR(hit.point.x, bx + 0.2f, 0.02f);
  ASSERT_TRUE(Physics::raycast({bx + 0.5f, 5, 0}, Vec3::down(), hit));  // the right piece's far edge
  EXPECT_NEAR(hit.point.y, 1.0f, 0.02f);
}

TEST_F(PhysicsTest, DegenerateMeshesAndSizesAreSkippedWithoutCrashing) {
  auto& empty = object("empty");
  empty.addComponent<MeshCollider>().setMesh(std::vector<Vec3>{}, std::vector<uint32_t>{});
  auto& flat = object("flat");
  std::vector<Vec3> line = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  flat.addComponent<MeshCollider>().setMesh(line, std::vector<uint32_t>{0, 1, 2});
  box3d("zero", {}, {0, 0, 0}, true);
  box2d("zero2d", {}, {0, 0}, true);
  auto& nan = object("nan");
  nan.addComponent<SphereCollider>().setRadius(std::nanf(""));
  frames(3);
  EXPECT_FALSE(Physics::raycast(Ray({0, 5, 0}, Vec3::down())));
}
