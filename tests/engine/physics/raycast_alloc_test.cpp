// Games cast a ray every frame (what is under the finger); once the world is built a closest-hit
// cast, hit or miss, must not touch the heap.
#include "tests/support/heap_watch.h"
#include "physics_fixture.h"

#include "engine/physics3d/mesh_collider.h"
#include "engine/physics3d/physics.h"

#include <cstdlib>
#include <new>


using namespace eng;
using physics_test::PhysicsTest;

TEST_F(PhysicsTest, ClosestRaycastsAllocateNothing) {
  box3d("box", {0, 0, 5}, {1, 1, 1}, false);
  auto& body = box3d("body", {3, 0, 5}, {1, 1, 1}, true);
  body.getComponent<Rigidbody>()->setUseGravity(false);
  auto& ball = object("ball", {3, 0, 6});
  ball.transform().setParent(&body.transform());
  ball.addComponent<SphereCollider>();  // a compound child
  auto& quad = object("quad", {-3, 0, 5});
  std::vector<Vec3> corners = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
  std::vector<uint32_t> triangles = {0, 2, 1, 0, 3, 2};
  quad.addComponent<MeshCollider>().setMesh(CollisionMesh::make(corners, triangles, {}));
  frame();
  const Vec3 origins[] = {{0, 0, 0}, {3, 0, 0}, {-3, 0, 0}, {20, 20, 0}};
  auto castAll = [&](int& hits) {
    for (const Vec3& o : origins) {
      RaycastHit hit;
      hits += Physics::raycast(o, Vec3::forward(), hit) ? 1 : 0;
      hits += Physics::raycast(Ray(o, Vec3::forward()), 100.0f) ? 1 : 0;
    }
  };
  int hits = 0;
  castAll(hits);  // the first casts may size the world's buffers
  EXPECT_EQ(hits, 6);
  calmora::testing::HeapWatch watch;
  for (int i = 0; i < 50; ++i) castAll(hits);
  EXPECT_EQ(watch.allocations(), 0);
  EXPECT_EQ(hits, 6 * 51);
}
