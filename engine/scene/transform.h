/*
 * Holds the placement of one scene object as a local position, rotation and scale, plus links to a
 * parent and ordered children. The inline world-space helpers are built on rotation() and
 * localToWorldMatrix(), and the inline setters all end in setLocalRotation or setRotation. World
 * builds and clears the parent and child links itself when it creates and frees objects, so both
 * ends of a link have to change together.
 */
#pragma once
// Position, rotation and scale of a scene object, with ordered children.
#include "engine/core/math/mat4.h"
#include "engine/core/math/quat.h"
#include "engine/core/math/vec3.h"

#include <string_view>
#include <vector>

namespace eng {

class GameObject;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}
  // Not copyable because parents and children refer to each other by address: a copy would appear
  // in no parent's list while its children still pointed at the original.
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  // Local pose.
  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalPosition(Vec3 p);
  void setLocalRotation(Quat q);
  void setLocalScale(Vec3 s);
  void setLocalEulerAngles(Vec3 e) { setLocalRotation(Quat::euler(e)); }

  // World pose.
  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const { return rotation().eulerAngles(); }
  Vec3 lossyScale() const;
  void setPosition(Vec3 p);
  void setRotation(Quat q);
  void setEulerAngles(Vec3 e) { setRotation(Quat::euler(e)); }
  void setPositionAndRotation(Vec3 p, Quat q);

  Vec3 forward() const { return rotation() * Vec3::forward(); }
  Vec3 up() const { return rotation() * Vec3::up(); }
  Vec3 right() const { return rotation() * Vec3::right(); }
  void setForward(Vec3 f) { setRotation(Quat::lookRotation(f)); }
  // The rotation is built from the world axis to u alone and replaces the old one, so any earlier
  // turn about that axis is lost. setRight works the same way.
  void setUp(Vec3 u) { setRotation(Quat::fromToRotation(Vec3::up(), u)); }
  void setRight(Vec3 r) { setRotation(Quat::fromToRotation(Vec3::right(), r)); }

  const Mat4& localToWorldMatrix() const;
  // Inverted anew on each call. To convert many points, keep the result instead of calling
  // inverseTransformPoint in a loop.
  Mat4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
  Vec3 transformPoint(Vec3 p) const { return localToWorldMatrix().multiplyPoint3x4(p); }
  Vec3 inverseTransformPoint(Vec3 p) const { return worldToLocalMatrix().multiplyPoint3x4(p); }
  // Uses rotation only. With no rotation, scale 2 and position (5,0,0), the input (1,0,0) stays
  // (1,0,0) here, becomes (2,0,0) in transformVector and (7,0,0) in transformPoint.
  Vec3 transformDirection(Vec3 d) const { return rotation() * d; }
  Vec3 inverseTransformDirection(Vec3 d) const { return rotation().inverse() * d; }
  Vec3 transformVector(Vec3 v) const { return localToWorldMatrix().multiplyVector(v); }
  Vec3 inverseTransformVector(Vec3 v) const { return worldToLocalMatrix().multiplyVector(v); }

  void translate(Vec3 delta, Space space = Space::Self);
  void rotate(Vec3 eulerDeg, Space space = Space::Self);
  void rotate(Vec3 axis, float degrees, Space space = Space::Self);
  void rotateAround(Vec3 point, Vec3 axis, float degrees);
  void lookAt(Vec3 target, Vec3 worldUp = Vec3::up());

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // Keeps the world pose by default, as scene tools do.
  void setParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* child(int index) const;
  // A reference to the live list. World copies it before running activation callbacks, since those
  // may reparent children.
  const std::vector<Transform*>& children() const { return children_; }
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling();
  Transform* root();
  Transform* find(std::string_view name) const;  // direct child by name, or a "a/b/c" path
  bool isChildOf(const Transform& other) const;

  // Bumped whenever this transform's world pose may have changed; physics uses it to sync.
  uint64_t changeStamp() const { return changeStamp_; }

 private:
  friend class World;
  void markDirty();
  void detachFromParent();

  GameObject* owner_;
  Transform* parent_ = nullptr;
  // Non-owning: the objects live in World's slots. The order here is also the order in which World
  // activates and tears down siblings.
  std::vector<Transform*> children_;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_ = Vec3::one();
  mutable Mat4 localToWorld_;
  mutable Quat worldRotation_;
  mutable bool dirty_ = true;
  uint64_t changeStamp_ = 1;
};

}  // namespace eng
