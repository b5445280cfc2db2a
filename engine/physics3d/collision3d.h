#pragma once
// What a 3D contact callback receives, seen from the receiving collider: `collider` is the
// other one.
#include "engine/core/math/vec3.h"

#include <vector>

namespace eng {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct ContactPoint {
  Vec3 point;
  Vec3 normal;  // from the other collider toward the receiver
  float separation = 0;
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

struct Collision3D {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the other collider's body, if any
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  std::vector<ContactPoint> contacts;
  // The other body's linear velocity minus the receiver's, both taken before the step.
  Vec3 relativeVelocity;

  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& getContact(int i) const { return contacts.at(static_cast<size_t>(i)); }
};

}  // namespace eng
