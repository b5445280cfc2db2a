#pragma once
// Base of the 2D colliders. Joins the world when enabled on an active object, attached to the
// nearest Rigidbody2D in its parents, or static without one.
#include "engine/core/math/vec3.h"
#include "engine/physics2d/physics_material2d.h"
#include "engine/physics2d/shape2d.h"
#include "engine/physics2d/transient_ptr.h"
#include "engine/scene/component.h"

#include <vector>

class b2Body;
class b2Fixture;

namespace eng {

class Physics2DWorld;
class Rigidbody2D;

class Collider2D : public Component {
 public:
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 o) {
    offset_ = o;
    markShapeDirty();
  }
  bool isTrigger() const { return isTrigger_; }
  // Takes effect at the next step.
  void setTrigger(bool t);

  const PhysicsMaterial2DRef& sharedMaterial() const { return material_; }
  void setSharedMaterial(PhysicsMaterial2DRef m);
  float friction() const { return material_ ? material_->friction : 0.4f; }
  float bounciness() const { return material_ ? material_->bounciness : 0.0f; }
  float density() const { return density_; }
  void setDensity(float d);

  Rigidbody2D* attachedRigidbody() const { return attached_; }
  bool inWorld() const { return inWorld_; }
  bool overlapPoint(Vec2 worldPoint) const;

  // The collider's geometry in its local space (offset included, scale not yet applied).
  virtual void describe(Shape2DList& out) const = 0;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 protected:
  void markShapeDirty();

 private:
  friend class Physics2DWorld;

  Vec2 offset_;
  bool isTrigger_ = false;
  float density_ = 1;
  PhysicsMaterial2DRef material_;

  TransientPtr<Physics2DWorld> world_;
  Transient<bool> inWorld_;
  Transient<bool> shapeDirty_;
  Transient<uint32_t> id_;
  TransientPtr<Rigidbody2D> attached_;
  TransientPtr<b2Body> ownBody_;  // static holder when no body is attached
  Transient<std::vector<b2Fixture*>> fixtures_;
  Transient<uint64_t> syncedStamp_;
  // Whether anything hears of its contacts, as of the world's contact pass heardPass_.
  Transient<uint64_t> heardPass_;
  Transient<bool> heard_;
  Transient<Vec3> builtPose_;  // x, y and angle relative to the holder body when built
  Transient<Vec2> builtScale_;
};

}  // namespace eng
