#pragma once
// Base of the 3D colliders. Solid colliders become part of the nearest Rigidbody in their
// parents; without one they are static. Triggers are separate objects that follow their pose.
#include "engine/core/math/vec3.h"
#include "engine/physics2d/transient_ptr.h"
#include "engine/physics3d/collision_mesh.h"
#include "engine/physics3d/physic_material.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <vector>

class btCollisionObject;
class btCollisionShape;
class btStridingMeshInterface;

namespace eng {

class Physics3DWorld;
class Rigidbody;

// A collider's geometry in its local space, before scaling.
struct ShapeDesc3D {
  enum class Kind { Box, Sphere, Capsule, Mesh };
  Kind kind = Kind::Box;
  Vec3 center;
  Vec3 size = Vec3::one();  // box
  float radius = 0.5f;      // sphere, capsule
  float height = 2;         // capsule, caps included
  int direction = 1;        // capsule axis: 0 X, 1 Y, 2 Z
  CollisionMeshRef mesh;
  bool convex = false;
};

class Collider : public Component {
 public:
  bool isTrigger() const { return isTrigger_; }
  // Takes effect at the next step.
  void setTrigger(bool t);
  const PhysicMaterialRef& sharedMaterial() const { return material_; }
  void setSharedMaterial(PhysicMaterialRef m);
  float friction() const { return material_ ? material_->friction : 0.6f; }
  float bounciness() const { return material_ ? material_->bounciness : 0.0f; }

  Rigidbody* attachedRigidbody() const { return attached_; }
  bool inWorld() const { return inWorld_; }

  virtual ShapeDesc3D describe() const = 0;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 protected:
  void markShapeDirty();

 private:
  friend class Physics3DWorld;

  bool isTrigger_ = false;
  PhysicMaterialRef material_;

  TransientPtr<Physics3DWorld> world_;
  Transient<bool> inWorld_;
  Transient<bool> shapeDirty_;
  Transient<uint32_t> id_;
  TransientPtr<Rigidbody> attached_;
  TransientPtr<btCollisionShape> shape_;
  TransientPtr<btStridingMeshInterface> meshData_;
  TransientPtr<btCollisionObject> object_;  // own object when static or a trigger
  Transient<std::vector<uint32_t>> triangleMap_;  // engine triangle -> mesh triangle
  Transient<uint64_t> syncedStamp_;
  // Whether anything hears of its contacts, as of the world's contact pass heardPass_.
  Transient<uint64_t> heardPass_;
  Transient<bool> heard_;
  Transient<Vec3> builtPos_;  // relative to the holder body when built
  Transient<Quat> builtRot_;
  Transient<Vec3> builtScale_;
};

}  // namespace eng
