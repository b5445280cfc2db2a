#pragma once
// Game-facing 2D physics calls on the current context's world.
#include "engine/core/math/ray.h"
#include "engine/physics2d/layer_matrix.h"
#include "engine/physics2d/raycast_hit2d.h"

#include <limits>
#include <vector>

namespace eng {

class Collider2D;

namespace Physics2D {

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

Vec2 gravity();
void setGravity(Vec2 g);
void ignoreLayerCollision(int a, int b, bool ignore = true);
bool getIgnoreLayerCollision(int a, int b);
// Whether queries report trigger colliders (true by default).
bool queriesHitTriggers();
void setQueriesHitTriggers(bool hit);
void syncTransforms();

RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance = kInfinity, uint32_t layerMask = kAllLayers);
std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                     uint32_t layerMask = kAllLayers);
// A ray through 3D space into the 2D colliders, nearest by depth.
RaycastHit2D getRayIntersection(const Ray& ray, float distance = kInfinity, uint32_t layerMask = kAllLayers);
std::vector<RaycastHit2D> getRayIntersectionAll(const Ray& ray, float distance = kInfinity,
                                                uint32_t layerMask = kAllLayers);
Collider2D* overlapPoint(Vec2 point, uint32_t layerMask = kAllLayers);
std::vector<Collider2D*> overlapPointAll(Vec2 point, uint32_t layerMask = kAllLayers);
Collider2D* overlapCircle(Vec2 center, float radius, uint32_t layerMask = kAllLayers);
std::vector<Collider2D*> overlapCircleAll(Vec2 center, float radius, uint32_t layerMask = kAllLayers);

}  // namespace Physics2D
}  // namespace eng
