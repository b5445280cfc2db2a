/*
 * Gives game code ray casts, sphere overlaps, gravity and layer rules without making it hold a
 * world object. Queries sync transforms before testing, so objects moved by code are found at
 * their new place. Without a current world the setters do nothing and the queries find nothing. A
 * layer mask holds one bit per layer, and the trigger argument overrides the world-wide setting
 * unless it is UseGlobal.
 */
#pragma once
// Game-facing 3D physics calls on the current context's world.
#include "engine/core/math/ray.h"
#include "engine/physics2d/layer_matrix.h"
#include "engine/physics3d/raycast_hit.h"

#include <limits>
#include <vector>

namespace eng {

class Collider;

namespace Physics {

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

Vec3 gravity();
void setGravity(Vec3 g);
void ignoreLayerCollision(int a, int b, bool ignore = true);
bool getIgnoreLayerCollision(int a, int b);
bool queriesHitTriggers();
void setQueriesHitTriggers(bool hit);
// Brings the engine's objects up to date with the transforms now; queries and steps already do
// this themselves.
void syncTransforms();

// Nearest hit; false when nothing is hit.
bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity, uint32_t layerMask = kAllLayers,
             QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
bool raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
             uint32_t layerMask = kAllLayers, QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
bool raycast(const Ray& ray, float maxDistance = kInfinity, uint32_t layerMask = kAllLayers,
             QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
// Every hit, nearest first.
std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = kInfinity, uint32_t layerMask = kAllLayers,
                                   QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
// Results come in creation order, not by distance.
std::vector<Collider*> overlapSphere(Vec3 center, float radius, uint32_t layerMask = kAllLayers,
                                     QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);

}  // namespace Physics
}  // namespace eng
