/*
 * Keeps a component's physics settings and its Box2D body in agreement. Settings such as mass and
 * drag are stored in fields and forwarded while body_ is set, so they can change without a body.
 * Velocity and pose getters read the live body, falling back to a field or the transform.
 * Continuous forces and move targets are only recorded here for the world's step, while impulses
 * go straight to an existing body.
 */
#include "engine/physics2d/rigidbody2d.h"

#include "engine/core/log.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/box2d_glue.h"

#include <box2d/box2d.h>

#include <cmath>

namespace eng {

using namespace box2d_glue;

void Rigidbody2D::onEnable() {
  if (auto* w = Physics2DWorld::current()) w->addBody(*this);
}

void Rigidbody2D::onDisable() {
  if (world_) world_->removeBody(*this);
}

void Rigidbody2D::onDestroy() {
  if (world_ && body_) world_->removeBody(*this);
}

void Rigidbody2D::setBodyType(RigidbodyType2D t) {
  type_ = t;
  if (!body_) return;
  body_->SetType(t == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                 : t == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                   : b2_staticBody);
  // SetType makes Box2D recompute mass from the fixtures, so mass_ has to be put back.
  applyMass();
}

void Rigidbody2D::setMass(float m) {
  // Written as !(m > 0) so that NaN is refused too; the old mass stays.
  if (!(m > 0) || !finite(m)) {
    log::warn("Rigidbody2D on '{}': mass must be positive", gameObject().name());
    return;
  }
  mass_ = m;
  applyMass();
}

// Scales the mass Box2D derives from the fixtures to mass_, keeping their distribution. Box2D
// gives and takes inertia about the body origin, so it is moved to the centre, scaled, then moved
// back out. With fixture mass 2, inertia 10, centre (1,0) and mass_ 6: (10 - 2) * 3 = 24, then 24
// + 6 = 30.
void Rigidbody2D::applyMass() {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  body_->ResetMassData();
  b2MassData md;
  body_->GetMassData(&md);
  float iCenter = 0;
  if (md.mass > 0) iCenter = (md.I - md.mass * b2Dot(md.center, md.center)) * (mass_ / md.mass);
  else iCenter = mass_ * 0.1f;
  b2Vec2 c = customCenter_ ? b2v(center_) : md.center;
  md.mass = mass_;
  md.center = c;
  md.I = iCenter + mass_ * b2Dot(c, c);
  body_->SetMassData(&md);
}

void Rigidbody2D::setLinearDrag(float d) {
  linearDrag_ = d < 0 || !finite(d) ? 0 : d;
  if (body_) body_->SetLinearDamping(linearDrag_);
}

void Rigidbody2D::setAngularDrag(float d) {
  angularDrag_ = d < 0 || !finite(d) ? 0 : d;
  if (body_) body_->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::setGravityScale(float s) {
  if (!finite(s)) return;
  gravityScale_ = s;
  if (body_) {
    body_->SetGravityScale(s);
    // A sleeping body is not integrated, so it would ignore the new scale until something woke it.
    body_->SetAwake(true);
  }
}

void Rigidbody2D::setFreezeRotation(bool f) {
  freezeRotation_ = f;
  if (body_) {
    body_->SetFixedRotation(f);
    applyMass();
  }
}

void Rigidbody2D::setContinuous(bool c) {
  continuous_ = c;
  if (body_) body_->SetBullet(c);
}

Vec2 Rigidbody2D::centerOfMass() const { return body_ ? ev(body_->GetLocalCenter()) : center_; }

void Rigidbody2D::setCenterOfMass(Vec2 local) {
  if (!finite(local)) return;
  customCenter_ = true;
  center_ = local;
  applyMass();
}

void Rigidbody2D::resetCenterOfMass() {
  customCenter_ = false;
  center_ = {};
  applyMass();
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
  if (body_) return ev(body_->GetWorldCenter());
  Vec3 p = transform().transformPoint(toVec3(center_));
  return p.xy();
}

Vec2 Rigidbody2D::velocity() const { return body_ ? ev(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::setVelocity(Vec2 v) {
  if (!finite(v)) return;
  velocity_ = v;
  if (body_) body_->SetLinearVelocity(b2v(v));
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degPerSec) {
  if (!finite(degPerSec)) return;
  angularVelocity_ = degPerSec;
  if (body_) body_->SetAngularVelocity(degPerSec * kDeg2Rad);
}

Vec2 Rigidbody2D::position() const { return body_ ? ev(body_->GetPosition()) : transform().position().xy(); }

// The body's angle is not wrapped, so it can exceed 360 after several turns.
float Rigidbody2D::rotation() const {
  if (body_) return body_->GetAngle() * kRad2Deg;
  return transform().rotation().eulerAngles().z;
}

// Writes only the transform, keeping its z; the body gets the pose when the world syncs
// transforms.
void Rigidbody2D::setPosition(Vec2 p) {
  if (!finite(p)) return;
  Vec3 cur = transform().position();
  transform().setPosition({p.x, p.y, cur.z});
}

void Rigidbody2D::setRotation(float degrees) {
  if (!finite(degrees)) return;
  Vec3 e = transform().rotation().eulerAngles();
  transform().setRotation(Quat::euler(e.x, e.y, degrees));
}

// A second call before the step replaces the target.
void Rigidbody2D::movePosition(Vec2 p) {
  if (!finite(p)) return;
  hasMove_ = true;
  moveTarget_ = p;
}

void Rigidbody2D::moveRotation(float degrees) {
  if (!finite(degrees)) return;
  hasMoveRotation_ = true;
  moveRotationTarget_ = degrees;
}

void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
  if (!finite(force)) return;
  if (mode == ForceMode2D::Force) {
    force_ = force_.get() + force;
    if (body_) body_->SetAwake(true);
    return;
  }
  // Without a body the impulse goes into the kept velocity: (6,0) at mass 2 adds (3,0).
  if (body_) body_->ApplyLinearImpulseToCenter(b2v(force), true);
  else if (mass_ > 0) velocity_ = velocity_ + force / mass_;
}

void Rigidbody2D::addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
  if (!finite(force) || !finite(worldPoint)) return;
  if (mode == ForceMode2D::Force) {
    force_ = force_.get() + force;
    // An off-centre force also turns the body: arm (2,0) with force (0,3) adds torque 6.
    torque_ = torque_ + cross(worldPoint - worldCenterOfMass(), force);
    if (body_) body_->SetAwake(true);
    return;
  }
  if (body_) body_->ApplyLinearImpulse(b2v(force), b2v(worldPoint), true);
}

void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
  if (!finite(torque)) return;
  if (mode == ForceMode2D::Force) {
    torque_ = torque_ + torque;
    if (body_) body_->SetAwake(true);
    return;
  }
  if (body_) body_->ApplyAngularImpulse(torque, true);
}

bool Rigidbody2D::isSleeping() const { return body_ ? !body_->IsAwake() : false; }

void Rigidbody2D::wakeUp() {
  if (body_) body_->SetAwake(true);
}

// Box2D zeroes a body's velocities when it is put to sleep, so waking it does not resume the
// motion.
void Rigidbody2D::sleep() {
  if (body_) body_->SetAwake(false);
}

}  // namespace eng
