#pragma once
// A 3D body. Colliders on its object and on children without a nearer body form its shape.
#include "engine/core/math/quat.h"
#include "engine/core/math/vec3.h"
#include "engine/physics2d/transient_ptr.h"
#include "engine/scene/component.h"

#include <cstdint>

class btRigidBody;
class btCompoundShape;

namespace eng {

class Physics3DWorld;

// Force: over the next step, scaled by mass. Acceleration: over the next step, mass ignored.
// Impulse and VelocityChange: at once, with and without the mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

enum RigidbodyConstraints : uint32_t {
  kFreezeNone = 0,
  kFreezePositionX = 1u << 1,
  kFreezePositionY = 1u << 2,
  kFreezePositionZ = 1u << 3,
  kFreezeRotationX = 1u << 4,
  kFreezeRotationY = 1u << 5,
  kFreezeRotationZ = 1u << 6,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Rigidbody : public Component {
  ENG_COMPONENT(Rigidbody)
 public:
  float mass() const { return mass_; }
  void setMass(float m);
  float drag() const { return drag_; }
  void setDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float d);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool g);
  bool isKinematic() const { return kinematic_; }
  void setKinematic(bool k);
  uint32_t constraints() const { return constraints_; }
  void setConstraints(uint32_t c);
  bool freezeRotation() const { return (constraints_ & kFreezeRotation) == kFreezeRotation; }
  void setFreezeRotation(bool f) { setConstraints(f ? constraints_ | kFreezeRotation : constraints_ & ~kFreezeRotation); }
  bool continuous() const { return continuous_; }
  void setContinuous(bool c);

  // Local centre of mass; from the colliders' volumes until set.
  Vec3 centerOfMass() const;
  void setCenterOfMass(Vec3 local);
  void resetCenterOfMass();
  Vec3 worldCenterOfMass() const;

  Vec3 velocity() const;
  void setVelocity(Vec3 v);
  Vec3 angularVelocity() const;  // radians per second
  void setAngularVelocity(Vec3 w);
  float maxAngularVelocity = 7;

  Vec3 position() const;
  Quat rotation() const;
  // Reaches the pose at the next step; a kinematic body moves through the space between.
  void movePosition(Vec3 p);
  void moveRotation(Quat q);

  void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void addRelativeForce(Vec3 localForce, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
  void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  // Pushes away from `center`, falling off linearly to nothing at `radius`.
  void addExplosionForce(float force, Vec3 center, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  // Linear velocity at the start of the last step (what contacts report as pre-impact).
  Vec3 preStepVelocity() const { return preStepVelocity_; }

  bool isSleeping() const;
  void wakeUp();
  void sleep();

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class Physics3DWorld;

  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool kinematic_ = false;
  bool continuous_ = false;
  uint32_t constraints_ = 0;
  bool customCenter_ = false;
  Vec3 center_;
  Vec3 velocity_;  // kept while the body is out of the world
  Vec3 angularVelocity_;

  TransientPtr<btRigidBody> body_;
  TransientPtr<btCompoundShape> compound_;
  TransientPtr<Physics3DWorld> world_;
  Transient<uint64_t> syncedStamp_;
  Transient<Vec3> force_;
  Transient<Vec3> torque_;
  Transient<Vec3> angularAccel_;
  Transient<Vec3> preStepVelocity_;
  Transient<bool> hasMove_;
  Transient<bool> hasMoveRotation_;
  Transient<Vec3> moveTarget_;
  Transient<Quat> moveRotationTarget_;
  Transient<Vec3> writtenPos_;
  Transient<Quat> writtenRot_;
  Transient<bool> shapeDirty_;
  Transient<Vec3> comApplied_;  // where the engine body sits, in the object's unscaled frame
};

}  // namespace eng
