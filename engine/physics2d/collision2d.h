#pragma once
// What a 2D contact callback receives. Seen from the receiving collider: `collider` is the
// other one, `otherCollider` is the receiver's own.
#include "engine/core/math/vec2.h"

#include <vector>

namespace eng {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

struct ContactPoint2D {
  Vec2 point;
  Vec2 normal;  // from the other collider toward the receiver
  float separation = 0;
};

struct Collision2D {
  Collider2D* collider = nullptr;
  Collider2D* otherCollider = nullptr;
  Rigidbody2D* rigidbody = nullptr;       // the other collider's body, if any
  Rigidbody2D* otherRigidbody = nullptr;  // the receiver's body, if any
  GameObject* gameObject = nullptr;       // the other collider's object
  Transform* transform = nullptr;
  std::vector<ContactPoint2D> contacts;
  // Linear velocity of the other body minus the receiver's, taken before the impact was solved.
  Vec2 relativeVelocity;
  bool enabled = true;

  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint2D& getContact(int i) const { return contacts.at(static_cast<size_t>(i)); }
};

}  // namespace eng
