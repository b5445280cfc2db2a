/*
 * Checks ray, point, circle and sphere queries in both worlds: which colliders they find, in what
 * order, and with what distance, normal and texture coordinate. The tests never run a frame, so
 * new, moved and disabled objects must be visible to queries without a fixed step. Expected values
 * follow from the positions and sizes of the shapes. The 3D tests use mesh, box and sphere
 * colliders; the 2D test uses boxes, a circle and a concave polygon.
 */
#include "physics_fixture.h"

#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/physics3d/physics.h"

using namespace eng;
using physics_test::PhysicsTest;

namespace {
// A 2x2 quad in the XY plane facing -Z, UV (0,0) at the bottom left and (1,1) at the top right.
CollisionMeshRef texturedQuad() {
  std::vector<Vec3> pos = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
  // Two triangles share the diagonal from corner 0 to corner 2. Their winding makes the normals
  // point to -Z, towards rays cast along +Z.
  std::vector<uint32_t> idx = {0, 2, 1, 0, 3, 2};
  std::vector<Vec2> uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  return CollisionMesh::make(pos, idx, uv);
}
}  // namespace

TEST_F(PhysicsTest, RaycastOnATexturedQuadGivesItsTextureCoordinate) {
  auto& quad = object("quad", {10, 0, 5});
  quad.transform().setLocalScale({2, 1, 1});  // 4 wide, 2 high
  quad.addComponent<MeshCollider>().setMesh(texturedQuad());
  struct Case {
    Vec3 origin;
    Vec2 uv;
  };
  // The scaled quad covers x 8 to 12 and y -1 to 1. A hit at (9, 0.5) gives u = (9 - 8) / 4 = 0.25
  // and v = (0.5 + 1) / 2 = 0.75. The first case lands on the diagonal shared by both triangles.
  for (const Case& c : {Case{{10, 0, 0}, {0.5f, 0.5f}}, Case{{9, 0.5f, 0}, {0.25f, 0.75f}},
                        Case{{11.6f, -0.9f, 0}, {0.9f, 0.05f}}}) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(c.origin, Vec3::forward(), hit)) << c.origin.x;
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 5.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_NEAR(hit.textureCoord.x, c.uv.x, 1e-3f) << c.origin.x;
    EXPECT_NEAR(hit.textureCoord.y, c.uv.y, 1e-3f) << c.origin.y;
    EXPECT_EQ(hit.transform, &quad.transform());
    // The quad has a collider but no body, so the hit carries none.
    EXPECT_EQ(hit.rigidbody, nullptr);
  }
  // A transform moved by code is seen by the next query without a step.
  quad.transform().setPosition({10, 0, 8});
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({10, 0, 0}, Vec3::forward(), hit));
  EXPECT_NEAR(hit.distance, 8.0f, 1e-3f);
  EXPECT_FALSE(Physics::raycast(Ray({10, 0, 0}, Vec3::forward()), 7.5f));  // length
}

TEST_F(PhysicsTest, RaycastsFilterTriggersAndLayersAndSortHits) {
  auto& near = box3d("near", {0, 0, 3}, {1, 1, 1}, false);
  near.getComponent<Collider>()->setTrigger(true);
  auto& mid = box3d("mid", {0, 0, 6}, {1, 1, 1}, true);
  mid.getComponent<Rigidbody>()->setUseGravity(false);
  auto& child = object("child", {0, 0, 9});
  // The child keeps its world position when it gets a parent, which the hit at 8.5 below relies
  // on.
  child.transform().setParent(&mid.transform());
  child.addComponent<SphereCollider>();  // part of mid's body, reports its own transform
  auto& far = box3d("far", {0, 0, 12}, {1, 1, 1}, false);
  far.setLayer(5);
  Ray ray({0, 0, 0}, Vec3::forward());

  // With no filter the trigger and the far box on layer 5 are included. Front faces lie at 2.5,
  // 5.5, 8.5 and 11.5, which is the order expected.
  auto all = Physics::raycastAll(ray);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0].transform, &near.transform());
  EXPECT_EQ(all[1].transform, &mid.transform());
  EXPECT_EQ(all[2].transform, &child.transform());
  EXPECT_EQ(all[2].rigidbody, mid.getComponent<Rigidbody>());
  EXPECT_EQ(all[3].transform, &far.transform());
  EXPECT_NEAR(all[0].distance, 2.5f, 1e-3f);
  EXPECT_NEAR(all[2].distance, 8.5f, 1e-3f);

  RaycastHit hit;
  // Ignoring triggers skips the nearest box, so the closest hit becomes the one behind it.
  ASSERT_TRUE(Physics::raycast(ray, hit, Physics::kInfinity, kAllLayers, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.transform, &mid.transform());
  // The mask has one bit per layer. Only bit 5 is set, so the three nearer colliders are passed
  // over.
  ASSERT_TRUE(Physics::raycast(ray, hit, Physics::kInfinity, 1u << 5));
  EXPECT_EQ(hit.transform, &far.transform());
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);

  // This sphere covers z 6.4 to 7.4. It reaches the middle box, which ends at 6.5, but not the
  // child sphere, which starts at 8.5.
  auto inSphere = Physics::overlapSphere({0, 0, 6.9f}, 0.5f);
  ASSERT_EQ(inSphere.size(), 1u);
  EXPECT_EQ(&inSphere[0]->gameObject(), &mid);
  EXPECT_EQ(Physics::overlapSphere({0, 0, 8.4f}, 0.5f).size(), 1u);  // the child sphere
  near.setActive(false);
  EXPECT_EQ(Physics::raycastAll(ray).size(), 3u);  // inactive colliders leave queries
}

TEST_F(PhysicsTest, Queries2DHitShapesAtPointsCirclesAndRays) {
  auto& back = box2d("back", {0, 0, 2}, {4, 4}, false);
  auto& front = box2d("front", {0, 0, 1}, {1, 1}, false);
  front.getComponent<Collider2D>()->setTrigger(true);
  auto& ring = object("ring", {5, 0, 0});
  ring.addComponent<CircleCollider2D>().setRadius(1);
  auto& tri = object("tri", {-5, 0, 0});
  // Points are relative to the object, so the outline runs from x = -5 to -3 in the world.
  tri.addComponent<PolygonCollider2D>().setPoints({{0, 0}, {2, 0}, {1, 1}, {1, 3}, {0, 3}});  // concave
  tri.setLayer(3);

  EXPECT_EQ(&Physics2D::overlapPoint({0.2f, 0.2f})->gameObject(), &front);  // lowest z first
  EXPECT_EQ(&Physics2D::overlapPoint({1.5f, 1.5f})->gameObject(), &back);
  EXPECT_EQ(Physics2D::overlapPoint({3, 3}), nullptr);
  EXPECT_EQ(&Physics2D::overlapPoint({-4.5f, 2})->gameObject(), &tri);
  EXPECT_EQ(Physics2D::overlapPoint({-3.2f, 2}), nullptr);  // in the notch of the outline
  // A mask of 1 holds layer 0 only, and the polygon is on layer 3.
  EXPECT_EQ(Physics2D::overlapPoint({-4.5f, 2}, 1u), nullptr);  // layer mask
  // The first circle reaches x 2.9 to 4.1 and touches only the ring, whose edge is at 4. The
  // second reaches 1.5 to 4.5 and also meets the back box, which ends at 2.
  EXPECT_EQ(Physics2D::overlapCircleAll({3.5f, 0}, 0.6f).size(), 1u);
  EXPECT_EQ(Physics2D::overlapCircleAll({3.0f, 0}, 1.5f).size(), 2u);

  auto hit = Physics2D::raycast({10, 0}, {-1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.transform, &ring.transform());
  EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, 1.0f, 1e-3f);
  // The ring's edge at 6 is 4 away, so a length of 3.5 stops short.
  EXPECT_FALSE(Physics2D::raycast({10, 0}, {-1, 0}, 3.5f));
  // Ray hits are sorted by distance along the ray, not by z. The back box, with its edge at 2,
  // therefore comes before the front one at 0.5, the reverse of the point query.
  auto all = Physics2D::raycastAll({10, 0.2f}, {-1, 0});
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0].transform, &ring.transform());
  EXPECT_EQ(all[1].transform, &back.transform());
  EXPECT_EQ(all[2].transform, &front.transform());
  EXPECT_EQ(all[3].transform, &tri.transform());
  // A 3D ray meets 2D shapes at their transform's z: from -10 to the front box at 1 is 11.
  auto depth = Physics2D::getRayIntersection(Ray({0.2f, 0.2f, -10}, Vec3::forward()));
  EXPECT_EQ(depth.transform, &front.transform());
  EXPECT_NEAR(depth.distance, 11.0f, 1e-3f);

  ring.transform().setPosition({7, 0, 0});  // synced before the query
  EXPECT_NEAR(Physics2D::raycast({10, 0}, {-1, 0}).distance, 2.0f, 1e-3f);
  // A disabled collider drops out at once, and the point query falls through to the box behind it.
  front.getComponent<Collider2D>()->setEnabled(false);
  EXPECT_EQ(&Physics2D::overlapPoint({0.2f, 0.2f})->gameObject(), &back);
}
