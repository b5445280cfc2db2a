/*
 * Both queries run against the current physics world, report no hit when there is none, and return
 * the first entry of a static buffer.
 */
#include "game/input/ray_query.h"

#include "engine/physics2d/physics2d_world.h"
#include "engine/physics3d/physics3d_world.h"

#include <vector>

namespace calmora {

bool raycastNearest(const eng::Ray& ray, float maxDistance, uint32_t mask, eng::RaycastHit& hit) {
  // Reserved once and kept between calls; being shared, it must not be used from several threads
  // at a time.
  static std::vector<eng::RaycastHit> buffer = [] {
    std::vector<eng::RaycastHit> b;
    b.reserve(4);
    return b;
  }();
  eng::Physics3DWorld* w = eng::Physics3DWorld::current();
  if (!w || w->raycast(ray, maxDistance, mask, w->queriesHitTriggers, true, buffer) == 0) return false;
  // Copied out, so the next query cannot overwrite the caller's result.
  hit = buffer.front();
  return true;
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
