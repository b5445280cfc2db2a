#pragma once
// A 2D body. Colliders on its object and on children without a nearer body attach to it.
// It follows the transform's x, y and Z rotation; the transform's z is left alone.
#include "engine/core/math/vec3.h"
#include "engine/physics2d/transient_ptr.h"
#include "engine/scene/component.h"

class b2Body;

namespace eng {

class Physics2DWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
// Force: applied over the next step only. Impulse: changes the velocity at once.
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
  ENG_COMPONENT(Rigidbody2D)
 public:
  RigidbodyType2D bodyType() const { return type_; }
  void setBodyType(RigidbodyType2D t);
  bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
  void setKinematic(bool k) { setBodyType(k ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

  float mass() const { return mass_; }
  void setMass(float m);
  float linearDrag() const { return linearDrag_; }
  void setLinearDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float d);
  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float s);
  bool freezeRotation() const { return freezeRotation_; }
  void setFreezeRotation(bool f);
  // Continuous collision against other moving bodies (fast balls).
  bool continuous() const { return continuous_; }
  void setContinuous(bool c);

  // Local centre of mass; automatic (from the colliders) until set.
  Vec2 centerOfMass() const;
  void setCenterOfMass(Vec2 local);
  void resetCenterOfMass();
  Vec2 worldCenterOfMass() const;

  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  float angularVelocity() const;  // degrees per second, counter-clockwise
  void setAngularVelocity(float degPerSec);

  Vec2 position() const;
  float rotation() const;  // degrees
  // Teleports at once.
  void setPosition(Vec2 p);
  void setRotation(float degrees);
  // Reaches the pose during the next step, moving through the space between.
  void movePosition(Vec2 p);
  void moveRotation(float degrees);

  void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  bool isSleeping() const;
  void wakeUp();
  void sleep();

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class Physics2DWorld;
  void applyMass();

  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  float mass_ = 1;
  float linearDrag_ = 0;
  float angularDrag_ = 0.05f;
  float gravityScale_ = 1;
  bool freezeRotation_ = false;
  bool continuous_ = false;
  bool customCenter_ = false;
  Vec2 center_;
  Vec2 velocity_;        // kept while the body is out of the world
  float angularVelocity_ = 0;

  TransientPtr<b2Body> body_;
  TransientPtr<Physics2DWorld> world_;
  Transient<uint64_t> syncedStamp_;
  Transient<Vec2> force_;
  Transient<float> torque_;
  Transient<bool> hasMove_;
  Transient<bool> hasMoveRotation_;
  Transient<Vec2> moveTarget_;
  Transient<float> moveRotationTarget_;
  Transient<bool> massDirty_;
  Transient<Vec3> written_;  // last pose written to the transform: x, y, angle (radians)
};

}  // namespace eng
