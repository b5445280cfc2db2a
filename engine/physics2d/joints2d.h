#pragma once
// 2D joints between this object's Rigidbody2D and a connected body (or a fixed point in the
// world when none is set). Made when both bodies are in the world; disabling removes them.
#include "engine/core/math/vec2.h"
#include "engine/physics2d/transient_ptr.h"
#include "engine/scene/component.h"

class b2Body;
class b2Joint;
class b2World;

namespace eng {

class Physics2DWorld;
class Rigidbody2D;

class Joint2D : public Component {
 public:
  Ref<Rigidbody2D> connectedBody;
  Vec2 anchor;           // in this body's local space
  Vec2 connectedAnchor;  // in the connected body's local space, or world space without one
  bool autoConfigureConnectedAnchor = true;
  bool enableCollision = false;

  void setConnectedBody(Rigidbody2D* b) {
    connectedBody = b;
    rebuild();
  }
  bool isConnected() const { return joint_.get() != nullptr; }
  // Applies changed settings by making the joint again.
  void rebuild();

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 protected:
  friend class Physics2DWorld;
  // Makes the engine joint; `a` is this object's body, `b` the connected or world body.
  virtual b2Joint* create(b2World& w, b2Body* a, b2Body* b, Vec2 worldAnchorA, Vec2 worldAnchorB) = 0;
  virtual void pushSettings() {}
  b2Joint* native() const { return joint_; }

 private:
  TransientPtr<b2Joint> joint_;
  TransientPtr<Physics2DWorld> world_;
};

// A spring toward `distance`: frequency in hertz, damping ratio 0..1.
class SpringJoint2D : public Joint2D {
  ENG_COMPONENT(SpringJoint2D)
 public:
  float distance = 1;
  bool autoConfigureDistance = true;
  float frequency = 1;
  float dampingRatio = 0;

 protected:
  b2Joint* create(b2World& w, b2Body* a, b2Body* b, Vec2 wa, Vec2 wb) override;
};

// Keeps the anchors at most (or exactly) `distance` apart.
class DistanceJoint2D : public Joint2D {
  ENG_COMPONENT(DistanceJoint2D)
 public:
  float distance = 1;
  bool autoConfigureDistance = true;
  bool maxDistanceOnly = false;

 protected:
  b2Joint* create(b2World& w, b2Body* a, b2Body* b, Vec2 wa, Vec2 wb) override;
};

struct JointMotor2D {
  float motorSpeed = 0;  // degrees per second
  float maxMotorTorque = 10000;
};
struct JointAngleLimits2D {
  float min = 0;  // degrees
  float max = 359;
};

class HingeJoint2D : public Joint2D {
  ENG_COMPONENT(HingeJoint2D)
 public:
  bool useMotor = false;
  JointMotor2D motor;
  bool useLimits = false;
  JointAngleLimits2D limits;

  // Apply motor and limit changes to a live joint.
  void pushSettings() override;
  float jointAngle() const;  // degrees
  float jointSpeed() const;  // degrees per second

 protected:
  b2Joint* create(b2World& w, b2Body* a, b2Body* b, Vec2 wa, Vec2 wb) override;
};

// Holds the two bodies in their relative pose; frequency 0 is rigid.
class FixedJoint2D : public Joint2D {
  ENG_COMPONENT(FixedJoint2D)
 public:
  float frequency = 0;
  float dampingRatio = 0;

 protected:
  b2Joint* create(b2World& w, b2Body* a, b2Body* b, Vec2 wa, Vec2 wb) override;
};

}  // namespace eng
