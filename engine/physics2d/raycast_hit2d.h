#pragma once
#include "engine/core/math/vec2.h"

namespace eng {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
  Vec2 point;
  Vec2 normal;
  float distance = 0;
  float fraction = 0;  // of the cast length
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  Transform* transform = nullptr;  // the collider's own object

  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace eng
