/*
 * Builds the Box2D joints behind the joint components and converts their settings to Box2D's
 * units. Enabling hands a component to the current world, disabling or destroying takes it out,
 * and create() fills a definition from world-space anchors. The b2World allocates and owns the
 * resulting joint. Settings are copied at creation, so later edits need rebuild(), or
 * pushSettings() on a hinge.
 */
#include "engine/physics2d/joints2d.h"

#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics2d/box2d_glue.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace eng {

using namespace box2d_glue;

void Joint2D::onEnable() {
  if (auto* w = Physics2DWorld::current()) w->addJoint(*this);
}

void Joint2D::onDisable() {
  if (world_) world_->removeJoint(*this);
}

void Joint2D::onDestroy() {
  if (world_) world_->removeJoint(*this);
}

void Joint2D::rebuild() {
  // An inactive joint needs no rebuild, as enabling it adds it to the world again.
  if (!world_ || !isActiveAndEnabled()) return;
  world_->removeJoint(*this);
  world_->addJoint(*this);
}

b2Joint* SpringJoint2D::create(b2World& w, b2Body* a, b2Body* b, Vec2 wa, Vec2 wb) {
  b2DistanceJointDef d;
  d.Initialize(a, b, b2v(wa), b2v(wb));
  // Initialize() has measured the gap between the anchors; writing it back makes the public field
  // show the length in use. Each rebuild measures anew.
  if (autoConfigureDistance) distance = d.length;
  d.length = std::max(distance, 0.005f);
  d.minLength = 0;
  // The wide range leaves the length free, so only the spring pulls it back.
  d.maxLength = 1e6f;
  // Stiffness is derived from hertz and both bodies' masses, so it reflects the masses at
  // creation.
  b2LinearStiffness(d.stiffness, d.damping, std::max(frequency, 0.0f), std::max(dampingRatio, 0.0f), a, b);
  d.collideConnected = enableCollision;
  return w.CreateJoint(&d);
}

b2Joint* DistanceJoint2D::create(b2World& w, b2Body* a, b2Body* b, Vec2 wa, Vec2 wb) {
  b2DistanceJointDef d;
  d.Initialize(a, b, b2v(wa), b2v(wb));
  if (autoConfigureDistance) distance = d.length;
  d.length = std::max(distance, 0.005f);
  // With distance 3, the allowed range is 0 to 3 when only the maximum counts, otherwise exactly
  // 3.
  d.minLength = maxDistanceOnly ? 0.0f : d.length;
  d.maxLength = d.length;
  d.stiffness = 0;
  d.damping = 0;
  d.collideConnected = enableCollision;
  return w.CreateJoint(&d);
}

b2Joint* HingeJoint2D::create(b2World& w, b2Body* a, b2Body* b, Vec2 wa, Vec2) {
  b2RevoluteJointDef d;
  d.Initialize(a, b, b2v(wa));
  d.enableMotor = useMotor;
  d.motorSpeed = motor.motorSpeed * kDeg2Rad;
  d.maxMotorTorque = motor.maxMotorTorque;
  d.enableLimit = useLimits;
  // Box2D needs lower <= upper, so swapped limits are sorted: min 90, max -45 gives -45 to 90
  // degrees.
  d.lowerAngle = std::min(limits.min, limits.max) * kDeg2Rad;
  d.upperAngle = std::max(limits.min, limits.max) * kDeg2Rad;
  d.collideConnected = enableCollision;
  return w.CreateJoint(&d);
}

void HingeJoint2D::pushSettings() {
  auto* j = static_cast<b2RevoluteJoint*>(native());
  if (!j) return;
  j->EnableMotor(useMotor);
  j->SetMotorSpeed(motor.motorSpeed * kDeg2Rad);
  j->SetMaxMotorTorque(motor.maxMotorTorque);
  j->EnableLimit(useLimits);
  j->SetLimits(std::min(limits.min, limits.max) * kDeg2Rad, std::max(limits.min, limits.max) * kDeg2Rad);
  // A sleeping body is not simulated, so a new motor speed would have no effect until something
  // woke it.
  j->GetBodyA()->SetAwake(true);
}

float HingeJoint2D::jointAngle() const {
  auto* j = static_cast<b2RevoluteJoint*>(native());
  return j ? j->GetJointAngle() * kRad2Deg : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
  auto* j = static_cast<b2RevoluteJoint*>(native());
  return j ? j->GetJointSpeed() * kRad2Deg : 0.0f;
}

b2Joint* FixedJoint2D::create(b2World& w, b2Body* a, b2Body* b, Vec2 wa, Vec2) {
  b2WeldJointDef d;
  d.Initialize(a, b, b2v(wa));
  // At frequency 0 both values stay 0, which Box2D treats as a rigid weld; above 0 only the
  // rotation becomes springy.
  if (frequency > 0) b2AngularStiffness(d.stiffness, d.damping, frequency, std::max(dampingRatio, 0.0f), a, b);
  d.collideConnected = enableCollision;
  return w.CreateJoint(&d);
}

}  // namespace eng
