// Games cast a ray every frame (what is under the finger); once the world is built a closest-hit
// cast, hit or miss, must not touch the heap.
#include "physics_fixture.h"

#include "engine/physics3d/mesh_collider.h"
#include "engine/physics3d/physics.h"

#include <cstdlib>
#include <new>

namespace {
thread_local bool tCounting = false;
thread_local long tAllocations = 0;
}  // namespace

// Replaced as a pair so sanitizers see matching calls. GCC flags free() inside a replaced
// delete as a mismatch, which it is not.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  if (tCounting) ++tAllocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return operator new(n);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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
  tAllocations = 0;
  tCounting = true;
  for (int i = 0; i < 50; ++i) castAll(hits);
  tCounting = false;
  EXPECT_EQ(tAllocations, 0);
  EXPECT_EQ(hits, 6 * 51);
}
