/*
 * Keeps a rigidbody's settings and passes them to its Bullet body while it has one; with no body,
 * setters store their value in fields. Mass, constraints, kinematic, continuous and centre-of-mass
 * changes go through the world's bodyChanged, whereas damping, gravity and velocity reach the live
 * body at once. Forces and move targets are only recorded here, while impulses and velocity
 * changes act immediately.
 */
#include "engine/physics3d/rigidbody.h"

#include "engine/core/log.h"
#include "engine/physics3d/physics3d_world.h"
#include "engine/physics3d/bullet_glue.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

namespace eng {

using namespace bullet_glue;

void Rigidbody::onEnable() {
  if (auto* w = Physics3DWorld::current()) w->addBody(*this);
}

void Rigidbody::onDisable() {
  if (world_) world_->removeBody(*this);
}

void Rigidbody::onDestroy() {
  if (world_ && body_) world_->removeBody(*this);
}

void Rigidbody::setMass(float m) {
  // Written as !(m > 0) so that NaN fails too; the old mass stays in force.
  if (!(m > 0) || !finite(m)) {
    log::warn("Rigidbody on '{}': mass must be positive", gameObject().name());
    return;
  }
  mass_ = m;
  if (world_) world_->bodyChanged(*this);
}

void Rigidbody::setDrag(float d) {
  // Negative, NaN and infinite values all become 0, meaning no drag.
  drag_ = d < 0 || !finite(d) ? 0 : d;
  if (body_) world_->applyDamping(*this);
}

void Rigidbody::setAngularDrag(float d) {
  angularDrag_ = d < 0 || !finite(d) ? 0 : d;
  if (body_) world_->applyDamping(*this);
}

void Rigidbody::setUseGravity(bool g) {
  useGravity_ = g;
  if (!body_) return;
  if (g) {
    body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    // A Bullet body holds its own gravity, so clearing the flag alone would not bring the pull
    // back. Waking it matters as well: a sleeping body is not integrated and would hang in place.
    body_->setGravity(bt(world_->gravity()));
    body_->activate(true);
  } else {
    // Without this flag, a later gravity change on the Bullet world would overwrite the zero set
    // below.
    body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body_->setGravity(btVector3(0, 0, 0));
  }
}

void Rigidbody::setKinematic(bool k) {
  if (kinematic_ == k) return;
  kinematic_ = k;
  if (world_) world_->bodyChanged(*this);
}

void Rigidbody::setConstraints(uint32_t c) {
  constraints_ = c;
  if (world_) world_->bodyChanged(*this);
}

void Rigidbody::setContinuous(bool c) {
  continuous_ = c;
  if (world_) world_->bodyChanged(*this);
}

Vec3 Rigidbody::centerOfMass() const { return body_ ? comApplied_.get() : center_; }

void Rigidbody::setCenterOfMass(Vec3 local) {
  if (!finite(local)) return;
  customCenter_ = true;
  center_ = local;
  if (world_) world_->bodyChanged(*this);
}

void Rigidbody::resetCenterOfMass() {
  customCenter_ = false;
  center_ = {};
  if (world_) world_->bodyChanged(*this);
}

Vec3 Rigidbody::worldCenterOfMass() const {
  if (body_) return ev(body_->getCenterOfMassPosition());
  return transform().transformPoint(center_);
}

Vec3 Rigidbody::velocity() const { return body_ ? ev(body_->getLinearVelocity()) : velocity_; }

void Rigidbody::setVelocity(Vec3 v) {
  if (!finite(v)) return;
  velocity_ = v;
  if (body_) {
    body_->setLinearVelocity(bt(v));
    // Setting zero does not wake a sleeping body.
    if (v.sqrMagnitude() > 0) body_->activate(true);
  }
}

Vec3 Rigidbody::angularVelocity() const { return body_ ? ev(body_->getAngularVelocity()) : angularVelocity_; }

void Rigidbody::setAngularVelocity(Vec3 w) {
  if (!finite(w)) return;
  angularVelocity_ = w;
  if (body_) {
    body_->setAngularVelocity(bt(w));
    if (w.sqrMagnitude() > 0) body_->activate(true);
  }
}

Vec3 Rigidbody::position() const {
  if (!body_) return transform().position();
  // Bullet's origin is the centre of mass, so step back by the applied local centre, in the body's
  // rotation. With centre (0,1,0) and the body at (0,5,0), the result is (0,4,0) unrotated, or
  // (1,5,0) after 90 degrees about z.
  return ev((body_->getWorldTransform() * btTransform(btQuaternion::getIdentity(), bt(-comApplied_.get()))).getOrigin());
}

Quat Rigidbody::rotation() const {
  if (!body_) return transform().rotation();
  btQuaternion q = body_->getWorldTransform().getRotation();
  return {q.x(), q.y(), q.z(), q.w()};
}

void Rigidbody::movePosition(Vec3 p) {
  if (!finite(p)) return;
  hasMove_ = true;
  moveTarget_ = p;
}

void Rigidbody::moveRotation(Quat q) {
  // One NaN or infinite component makes the whole sum non-finite, so a single test covers all
  // four.
  if (!std::isfinite(q.x + q.y + q.z + q.w)) return;
  hasMoveRotation_ = true;
  moveRotationTarget_ = q.normalized();
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
  if (!finite(force)) return;
  switch (mode) {
    case ForceMode::Force:
      force_ = force_.get() + force;
      break;
    case ForceMode::Acceleration:
      // Uses the mass at the time of the call: acceleration 3 on mass 2 accumulates force 6.
      force_ = force_.get() + force * mass_;
      break;
    case ForceMode::Impulse:
      if (body_) body_->applyCentralImpulse(bt(force));
      else velocity_ = velocity_ + force / mass_;
      break;
    case ForceMode::VelocityChange:
      if (body_) body_->setLinearVelocity(body_->getLinearVelocity() + bt(force));
      else velocity_ = velocity_ + force;
      break;
  }
  if (body_ && !kinematic_) body_->activate(true);
}

void Rigidbody::addRelativeForce(Vec3 localForce, ForceMode mode) {
  addForce(transform().transformDirection(localForce), mode);
}

void Rigidbody::addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
  if (!finite(force) || !finite(worldPoint)) return;
  Vec3 arm = worldPoint - worldCenterOfMass();
  addForce(force, mode);
  Vec3 t = cross(arm, force);
  switch (mode) {
    case ForceMode::Force:
    case ForceMode::Acceleration:
      // The mass-independent modes scale the torque by mass, matching the force they imply. Arm
      // (1,0,0) with acceleration (0,3,0) on mass 2 gives torque (0,0,6).
      addTorque(mode == ForceMode::Force ? t : t * mass_, ForceMode::Force);
      break;
    case ForceMode::Impulse:
    case ForceMode::VelocityChange:
      addTorque(mode == ForceMode::Impulse ? t : t * mass_, ForceMode::Impulse);
      break;
  }
}

void Rigidbody::addTorque(Vec3 torque, ForceMode mode) {
  if (!finite(torque)) return;
  switch (mode) {
    case ForceMode::Force:
      torque_ = torque_.get() + torque;
      break;
    case ForceMode::Acceleration:
      // Kept apart from torque_ because converting it takes the inertia, not the mass.
      angularAccel_ = angularAccel_.get() + torque;
      break;
    case ForceMode::Impulse:
      if (body_) body_->applyTorqueImpulse(bt(torque));
      break;
    case ForceMode::VelocityChange:
      if (body_) body_->setAngularVelocity(body_->getAngularVelocity() + bt(torque));
      else angularVelocity_ = angularVelocity_ + torque;
      break;
  }
  if (body_ && !kinematic_) body_->activate(true);
}

void Rigidbody::addExplosionForce(float force, Vec3 center, float radius, float upwardsModifier, ForceMode mode) {
  if (!finite(force) || !finite(center) || !(radius > 0)) return;
  Vec3 com = worldCenterOfMass();
  // Lowering the origin tilts only the direction; falloff still uses the real centre. For force
  // 100, radius 10, modifier 3 and a centre of mass 4 away along x, strength is 60 and direction
  // (0.8,0.6,0), giving (48,36,0).
  Vec3 from = center - Vec3{0, upwardsModifier, 0};
  Vec3 d = com - from;
  float dist = (com - center).length();
  if (dist > radius) return;
  Vec3 dir = d.sqrMagnitude() > 1e-12f ? d.normalized() : Vec3::up();
  addForce(dir * (force * (1 - dist / radius)), mode);
}

bool Rigidbody::isSleeping() const { return body_ ? body_->getActivationState() == ISLAND_SLEEPING : false; }

void Rigidbody::wakeUp() {
  if (body_) body_->activate(true);
}

void Rigidbody::sleep() {
  if (!body_ || kinematic_) return;
  // Velocities are cleared first, or the body would resume its old motion on waking.
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  body_->setActivationState(ISLAND_SLEEPING);
}

}  // namespace eng
