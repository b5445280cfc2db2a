#include "game/input/ray_query.h"

#include "engine/physics2d/physics2d_world.h"
#include "engine/physics3d/physics3d_world.h"
#include "engine/scene/world.h"
#include "engine/time/time_state.h"

#include <vector>

namespace calmora {

namespace {

// The last query and its answer: touch components that each test the same finger in one frame
// (a keyboard's keys, each with its own tracker) ask one ray many times. A collider joining or
// leaving the world in between asks again; one moved within the frame is seen from the next.
struct LastQuery {
  // The scene world's serial, not the physics world's address: a later world can be built at the
  // same address, and its first frames would be answered with the old world's freed colliders.
  uint64_t worldSerial = 0;
  const eng::Physics3DWorld* world = nullptr;
  uint64_t members = 0;
  int64_t frame = -1;
  eng::Ray ray;
  float maxDistance = 0;
  uint32_t mask = 0;
  bool queriesHitTriggers = false;
  bool found = false;
  eng::RaycastHit hit;

  bool same(uint64_t serial, const eng::Physics3DWorld* w, int64_t f, const eng::Ray& r, float d, uint32_t m, bool t) const {
    return worldSerial == serial && world == w && members == w->membershipStamp() && frame == f && ray.origin == r.origin && ray.direction == r.direction && maxDistance == d &&
           mask == m && queriesHitTriggers == t;
  }
};

}  // namespace

bool raycastNearest(const eng::Ray& ray, float maxDistance, uint32_t mask, eng::RaycastHit& hit) {
  static std::vector<eng::RaycastHit> buffer = [] {
    std::vector<eng::RaycastHit> b;
    b.reserve(4);
    return b;
  }();
  static LastQuery last;
  eng::Physics3DWorld* w = eng::Physics3DWorld::current();
  if (!w) return false;
  const int64_t frame = eng::Time::frameCount();
  const eng::World* scene = eng::World::current();
  const uint64_t serial = scene ? scene->serial() : 0;
  if (!last.same(serial, w, frame, ray, maxDistance, mask, w->queriesHitTriggers)) {
    last = {serial, w, w->membershipStamp(), frame, ray, maxDistance, mask, w->queriesHitTriggers, false, {}};
    if (w->raycast(ray, maxDistance, mask, w->queriesHitTriggers, true, buffer) > 0) {
      last.found = true;
      last.hit = buffer.front();
    }
  }
  if (last.found) hit = last.hit;
  return last.found;
}

eng::RaycastHit2D rayIntersection2D(const eng::Ray& ray, float maxDistance, uint32_t mask) {
  static std::vector<eng::RaycastHit2D> buffer = [] {
    std::vector<eng::RaycastHit2D> b;
    b.reserve(16);
    return b;
  }();
  eng::Physics2DWorld* w = eng::Physics2DWorld::current();
  if (!w || w->rayIntersectionAll(ray, maxDistance, mask, buffer) == 0) return {};
  return buffer.front();
}

}  // namespace calmora
