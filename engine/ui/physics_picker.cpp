/*
 * Casts one ray into the 3D and 2D physics worlds and returns the object of the closer hit, or
 * null when there is no context or no collider is hit. The 3D result is taken first and sets the
 * distance that the 2D hit has to beat.
 */
#include "engine/ui/physics_picker.h"

#include "engine/loop/context.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/physics3d_world.h"
#include "engine/scene/game_object.h"

namespace eng::ui {

GameObject* PhysicsPicker::operator()(const Ray& ray, Vec2) {
  Context* ctx = Context::current();
  if (!ctx) return nullptr;
  // Copies of a picker share this storage through the shared pointer, so their calls must not
  // overlap.
  Scratch& s = *scratch_;
  GameObject* best = nullptr;
  float bestDistance = Physics::kInfinity;
  if (auto* w3 = ctx->findSystem<Physics3DWorld>()) {
    s.hits3.clear();
    if (w3->raycast(ray, Physics::kInfinity, kAllLayers, w3->queriesHitTriggers, true, s.hits3) > 0 &&
        s.hits3.front().collider) {
      best = &s.hits3.front().collider->gameObject();
      bestDistance = s.hits3.front().distance;
    }
  }
  if (auto* w2 = ctx->findSystem<Physics2DWorld>()) {
    s.hits2.clear();
    if (w2->rayIntersectionAll(ray, Physics2D::kInfinity, kAllLayers, s.hits2) > 0) {
      const RaycastHit2D& h = s.hits2.front();
      if (h.collider) {
        // The 2D hit lies in its collider's plane; its depth along the ray decides.
        float z = h.transform ? h.transform->position().z : 0;
        float d = dot(Vec3{h.point.x, h.point.y, z} - ray.origin, ray.direction);
        // The comparison is strict, so at equal depth the 3D object is kept.
        if (d < bestDistance) best = &h.collider->gameObject();
      }
    }
  }
  return best;
}

}  // namespace eng::ui
