/*
 * Connects joints to the 3D world and turns their settings into Bullet constraints or forces.
 * Enabling a joint registers it, and disabling or destroying it takes it out again. Hinge, fixed
 * and configurable joints build a constraint in create(), whereas the spring has none and pushes
 * on its bodies in beforeStep(). Settings read in create() are copied into the constraint, so
 * changing them later needs rebuild().
 */
#include "engine/physics3d/joints.h"

#include "engine/physics3d/physics3d_world.h"
#include "engine/physics3d/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace eng {

namespace {

// Rotation taking +Z to `axis`, so an engine hinge (about Z) turns about our axis.
btQuaternion zTo(Vec3 axis) {
  // A zero axis cannot be normalized, so +X stands in for it.
  Quat q = Quat::fromToRotation(Vec3::forward(), axis.sqrMagnitude() > 0 ? axis.normalized() : Vec3::right());
  return {q.x, q.y, q.z, q.w};
}

// Adds the part due to spin, because an anchor away from the centre of mass moves even when the
// body only turns.
Vec3 pointVelocity(const Rigidbody& rb, Vec3 p) {
  return rb.velocity() + cross(rb.angularVelocity(), p - rb.worldCenterOfMass());
}
}  // namespace

void Joint::onEnable() {
  if (auto* w = Physics3DWorld::current()) w->addJoint(*this);
}

void Joint::onDisable() {
  if (world_) world_->removeJoint(*this);
}

void Joint::onDestroy() {
  if (world_) world_->removeJoint(*this);
}

// Removal comes first so that the old constraint is gone before a new one is made. A disabled
// joint is left alone and is added when it is enabled.
void Joint::rebuild() {
  if (!world_ || !isActiveAndEnabled()) return;
  world_->removeJoint(*this);
  world_->addJoint(*this);
}

void SpringJoint::beforeStep(Rigidbody& a, Rigidbody* b, Vec3 wa, Vec3 wb, float) {
  Vec3 d = wb - wa;
  float len = d.length();
  float lo = std::min(minDistance, maxDistance), hi = std::max(minDistance, maxDistance);
  float excess = len > hi ? len - hi : (len < lo ? len - lo : 0.0f);
  // Inside the allowed range even the damper is idle. Anchors that nearly coincide give no usable
  // direction to divide out.
  if (excess == 0 || len < 1e-6f) return;
  Vec3 dir = d / len;
  Vec3 va = a.isKinematic() ? a.velocity() : pointVelocity(a, wa);
  // Without a second body, the other anchor is a fixed world point and has no velocity.
  Vec3 vb = b ? pointVelocity(*b, wb) : Vec3{};
  float closing = dot(vb - va, dir);  // positive while the anchors part
  float f = spring * excess + damper * closing;
  Vec3 force = dir * f;
  if (!a.isKinematic()) a.addForceAtPosition(force, wa);
  if (b && !b->isKinematic()) b->addForceAtPosition(-force, wb);
}

btTypedConstraint* HingeJoint::create(btRigidBody& a, btRigidBody& b, const btTransform& fa, const btTransform& fb) {
  // Multiplied on the right of each frame, the turn happens inside the joint frame, which keeps
  // the axis local.
  btTransform turn(zTo(axis), btVector3(0, 0, 0));
  auto* h = new btHingeConstraint(a, b, fa * turn, fb * turn);
  if (useLimits) h->setLimit(std::min(limits.min, limits.max) * kDeg2Rad, std::max(limits.min, limits.max) * kDeg2Rad);
  // Bullet caps the motor by impulse, not force: a force of 100 gives a cap of 2, and a negative
  // force gives 0.
  if (useMotor) h->enableAngularMotor(true, motor.targetVelocity * kDeg2Rad, std::max(motor.force, 0.0f) * 0.02f);
  return h;
}

float HingeJoint::angle() const {
  auto* h = static_cast<btHingeConstraint*>(native());
  return h ? h->getHingeAngle() * kRad2Deg : 0.0f;
}

// Both frames describe the same world pose at creation, so the bodies are held in the relative
// pose they have then.
btTypedConstraint* FixedJoint::create(btRigidBody& a, btRigidBody& b, const btTransform& fa, const btTransform& fb) {
  return new btFixedConstraint(a, b, fa, fb);
}

btTypedConstraint* ConfigurableJoint::create(btRigidBody& a, btRigidBody& b, const btTransform& fa,
                                             const btTransform& fb) {
  auto* c = new btGeneric6DofSpring2Constraint(a, b, fa, fb, RO_XYZ);
  auto range = [](JointMotion m, float lo, float hi, float& outLo, float& outHi) {
    if (m == JointMotion::Locked) outLo = outHi = 0;
    else if (m == JointMotion::Limited) outLo = std::min(lo, hi), outHi = std::max(lo, hi);
    else outLo = 1, outHi = -1;  // lower above upper: free
  };
  // The first index is the axis; the second is 0 for the lower bound and 1 for the upper.
  float lin[3][2], ang[3][2];
  range(xMotion, -linearLimit, linearLimit, lin[0][0], lin[0][1]);
  range(yMotion, -linearLimit, linearLimit, lin[1][0], lin[1][1]);
  range(zMotion, -linearLimit, linearLimit, lin[2][0], lin[2][1]);
  range(angularXMotion, lowAngularXLimit * kDeg2Rad, highAngularXLimit * kDeg2Rad, ang[0][0], ang[0][1]);
  range(angularYMotion, -angularYLimit * kDeg2Rad, angularYLimit * kDeg2Rad, ang[1][0], ang[1][1]);
  range(angularZMotion, -angularZLimit * kDeg2Rad, angularZLimit * kDeg2Rad, ang[2][0], ang[2][1]);
  c->setLinearLowerLimit(btVector3(lin[0][0], lin[1][0], lin[2][0]));
  c->setLinearUpperLimit(btVector3(lin[0][1], lin[1][1], lin[2][1]));
  c->setAngularLowerLimit(btVector3(ang[0][0], ang[1][0], ang[2][0]));
  c->setAngularUpperLimit(btVector3(ang[0][1], ang[1][1], ang[2][1]));
  if (angularDriveSpring > 0) {
    // Indices 3 to 5 are this constraint's rotation axes; 0 to 2 are the linear ones. Equilibrium
    // 0 is the starting rotation, since the two frames coincide then.
    for (int i = 3; i < 6; ++i) {
      c->enableSpring(i, true);
      c->setStiffness(i, angularDriveSpring);
      c->setDamping(i, std::max(angularDriveDamper, 0.0f));
      c->setEquilibriumPoint(i, 0);
    }
  }
  return c;
}

}  // namespace eng
