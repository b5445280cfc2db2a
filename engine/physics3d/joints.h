#pragma once
// 3D joints between this object's Rigidbody and a connected body, or a fixed point in the world
// when none is set. Anchors are in local space. They never break; disable them to let go.
#include "engine/core/math/vec3.h"
#include "engine/physics2d/transient_ptr.h"
#include "engine/scene/component.h"

class btRigidBody;
class btTypedConstraint;
class btTransform;

namespace eng {

class Physics3DWorld;
class Rigidbody;

class Joint : public Component {
 public:
  Ref<Rigidbody> connectedBody;
  Vec3 anchor;
  Vec3 connectedAnchor;
  bool autoConfigureConnectedAnchor = true;
  bool enableCollision = false;

  void setConnectedBody(Rigidbody* b) {
    connectedBody = b;
    rebuild();
  }
  bool isConnected() const { return connected_; }
  void rebuild();

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 protected:
  friend class Physics3DWorld;
  // frameA/frameB: the joint frame in each body's centre-of-mass space (same world pose).
  // Returns null for joints that work by forces instead of a constraint.
  virtual btTypedConstraint* create(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                    const btTransform& frameB) = 0;
  // Called before each step while connected.
  virtual void beforeStep(Rigidbody&, Rigidbody*, Vec3 /*worldA*/, Vec3 /*worldB*/, float /*dt*/) {}
  btTypedConstraint* native() const { return constraint_; }

 private:
  TransientPtr<btTypedConstraint> constraint_;
  TransientPtr<Physics3DWorld> world_;
  Transient<bool> connected_;
};

// Pulls the anchors together once they are further apart than maxDistance (or closer than
// minDistance): force = spring * excess + damper * closing speed.
class SpringJoint : public Joint {
  ENG_COMPONENT(SpringJoint)
 public:
  float spring = 10;
  float damper = 0.2f;
  float minDistance = 0;
  float maxDistance = 0;

 protected:
  btTypedConstraint* create(btRigidBody&, btRigidBody&, const btTransform&, const btTransform&) override {
    return nullptr;
  }
  void beforeStep(Rigidbody& a, Rigidbody* b, Vec3 wa, Vec3 wb, float dt) override;
};

struct JointMotor {
  float targetVelocity = 0;  // degrees per second
  float force = 0;
};
struct JointLimits {
  float min = 0;  // degrees
  float max = 0;
};

class HingeJoint : public Joint {
  ENG_COMPONENT(HingeJoint)
 public:
  Vec3 axis = Vec3::right();  // local
  bool useMotor = false;
  JointMotor motor;
  bool useLimits = false;
  JointLimits limits;

  float angle() const;  // degrees

 protected:
  btTypedConstraint* create(btRigidBody& a, btRigidBody& b, const btTransform& fa, const btTransform& fb) override;
};

class FixedJoint : public Joint {
  ENG_COMPONENT(FixedJoint)
 protected:
  btTypedConstraint* create(btRigidBody& a, btRigidBody& b, const btTransform& fa, const btTransform& fb) override;
};

enum class JointMotion { Locked, Limited, Free };

// A limited general joint: per-axis linear motion, per-axis angular limits and a spring drive
// that pulls the rotation back to where it started. Enough for a hanging punching bag.
class ConfigurableJoint : public Joint {
  ENG_COMPONENT(ConfigurableJoint)
 public:
  JointMotion xMotion = JointMotion::Free, yMotion = JointMotion::Free, zMotion = JointMotion::Free;
  float linearLimit = 0;
  JointMotion angularXMotion = JointMotion::Free, angularYMotion = JointMotion::Free,
              angularZMotion = JointMotion::Free;
  float lowAngularXLimit = 0, highAngularXLimit = 0;  // degrees
  float angularYLimit = 0, angularZLimit = 0;          // degrees, symmetric
  float angularDriveSpring = 0;
  float angularDriveDamper = 0;

 protected:
  btTypedConstraint* create(btRigidBody& a, btRigidBody& b, const btTransform& fa, const btTransform& fb) override;
};

}  // namespace eng
