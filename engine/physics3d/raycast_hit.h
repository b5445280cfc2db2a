#pragma once
#include "engine/core/math/vec2.h"
#include "engine/core/math/vec3.h"

namespace eng {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Vec3 point;
  Vec3 normal;
  float distance = 0;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  Transform* transform = nullptr;  // the collider's own object
  // Interpolated from the hit triangle's UVs on a non-convex MeshCollider; zero elsewhere.
  Vec2 textureCoord;
  int triangleIndex = -1;

  explicit operator bool() const { return collider != nullptr; }
};

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction { UseGlobal, Collide, Ignore };

}  // namespace eng
