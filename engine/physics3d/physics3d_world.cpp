/*
 * Keeps a Bullet world in step with the scene's bodies, colliders and joints. Registration and
 * changes mostly queue work, which syncTransforms carries out in a fixed order: bodies, moved
 * transforms, shapes, body refreshes, joints. A step syncs, hands over forces and moves,
 * simulates, writes poses back and then sends contact events. Solid colliders on a body are
 * children of its compound, while triggers and colliders without a body get collision objects of
 * their own. Change stamps and the last written poses tell moves made by code from those made by
 * the simulation.
 */
#include "engine/physics3d/physics3d_world.h"

#include "engine/core/log.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/joints.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/scene/world.h"
#include "engine/physics3d/bullet_glue.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace eng {

using namespace bullet_glue;

namespace {

Quat eq(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

// The user index says what the user pointer holds: a Rigidbody for 1, a Collider for 2. The
// contact and query code compares with a plain 1, so the value must stay the same there.
constexpr int kBodyObject = 1;
constexpr int kColliderObject = 2;

// Pairs use the average of both sides' values.
btScalar averageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar averageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

}  // namespace

// The order of the members matters. They are built from top to bottom and destroyed in reverse, so
// config, dispatcher, broadphase and solver exist before the world that uses them and outlive it;
// the same goes for `empty` and `ground`.
struct Physics3DWorld::Engine : btOverlapFilterCallback {
  explicit Engine(Physics3DWorld& w)
      : owner(w),
        dispatcher(&config),
        world(&dispatcher, &broadphase, &solver, &config),
        ground(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &empty)) {
    world.getPairCache()->setOverlapFilterCallback(this);
    // Boxes of inactive objects are then not updated by the step, so code that moves an object
    // itself has to call updateSingleAabb.
    world.setForceUpdateAllAabbs(false);
  }
  ~Engine() override {
    // Anything left (only after an unusual teardown) goes with the world.
    for (int i = world.getNumConstraints() - 1; i >= 0; --i) world.removeConstraint(world.getConstraint(i));
  }

  struct Side {
    Rigidbody* body;
    bool trigger;
    bool dynamic;
    int layer;
  };
  // Describes one side of a possible pair. A trigger on a body reports that body, so it can meet
  // static colliders when the body moves, but it keeps the layer of its own object.
  static Side sideOf(const btCollisionObject* o) {
    if (o->getUserIndex() == kBodyObject) {
      auto* rb = static_cast<Rigidbody*>(o->getUserPointer());
      return {rb, false, !rb->isKinematic(), rb->gameObject().layer()};
    }
    auto* c = static_cast<Collider*>(o->getUserPointer());
    if (!c) return {nullptr, false, false, 0};
    Rigidbody* rb = c->attachedRigidbody();
    return {rb, c->isTrigger(), rb && !rb->isKinematic(), c->gameObject().layer()};
  }
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    Side a = sideOf(o0), b = sideOf(o1);
    if (!a.body && !b.body) return false;  // nothing moves: no contacts, no callbacks
    // Keeps a body's triggers from pairing with its own solid colliders or with each other.
    if (a.body == b.body) return false;
    // Two solids that no force can move need no contact. A trigger passes this test, so it also
    // notices kinematic bodies.
    if (!a.trigger && !b.trigger && !a.dynamic && !b.dynamic) return false;
    return owner.layers_.collides(a.layer, b.layer);
  }

  Physics3DWorld& owner;
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world;
  btEmptyShape empty;
  btRigidBody ground;  // the fixed end of joints without a connected body
};

Physics3DWorld::Physics3DWorld(Context& ctx) : ctx_(ctx) {
  // These callbacks are global in the engine, not per world, so they apply to every Bullet world
  // in the process.
  gCalculateCombinedFrictionCallback = averageFriction;
  gCalculateCombinedRestitutionCallback = averageRestitution;
  engine_ = std::make_unique<Engine>(*this);
  engine_->world.setGravity(bt(gravity_));
  bodies_.reserve(256);
  colliders_.reserve(256);
  pairs_.reserve(256);
  points_.reserve(512);
  events_.reserve(256);
  handler_ = ctx_.addPhaseHandler(Phase::PhysicsStep, [this] { step(ctx_.time().fixedDeltaTime); });
}

Physics3DWorld::~Physics3DWorld() {
  // The handler goes first, so the phase cannot call step() once the engine is gone.
  ctx_.removePhaseHandler(handler_);
  engine_.reset();
}

Physics3DWorld* Physics3DWorld::current() {
  Context* c = Context::current();
  return c ? &c->system<Physics3DWorld>() : nullptr;
}

btDiscreteDynamicsWorld* Physics3DWorld::native() const { return &engine_->world; }

void Physics3DWorld::setGravity(Vec3 g) {
  if (!finite(g)) {
    log::warn("Physics: ignored a gravity that is not finite");
    return;
  }
  gravity_ = g;
  engine_->world.setGravity(bt(g));  // bodies with gravity off keep their flag
  for (Rigidbody* rb : bodies_)
    if (rb->body_ && rb->useGravity_ && !rb->kinematic_) rb->body_->activate(true);
}

void Physics3DWorld::ignoreLayerCollision(int a, int b, bool ignore) {
  layers_.setIgnore(a, b, ignore);
  // Existing pairs were admitted under the old matrix; let the broadphase decide again.
  auto& objs = engine_->world.getCollisionObjectArray();
  for (int i = 0; i < objs.size(); ++i)
    if (objs[i]->getBroadphaseHandle())
      engine_->world.getPairCache()->cleanProxyFromPairs(objs[i]->getBroadphaseHandle(), &engine_->dispatcher);
}

// ---- registration ---------------------------------------------------------------------------

void Physics3DWorld::addBody(Rigidbody& rb) {
  // Only queues the body. Its engine body is made by createBody at the next sync, so body_ is null
  // until then and other code has to test it. Being queued twice does no harm, because createBody
  // returns when the body exists.
  rb.world_ = this;
  if (std::find(bodies_.begin(), bodies_.end(), &rb) == bodies_.end()) bodies_.push_back(&rb);
  pendingBodies_.push_back(&rb);
}

void Physics3DWorld::removeBody(Rigidbody& rb) {
  std::erase(pendingBodies_, &rb);
  std::erase(bodies_, &rb);
  btRigidBody* body = rb.body_;
  if (!body) {
    std::erase(refreshBodies_, &rb);
    return;
  }
  // Saved before the engine body is deleted; createBody starts from these values if the component
  // is added again.
  rb.velocity_ = ev(body->getLinearVelocity());
  rb.angularVelocity_ = ev(body->getAngularVelocity());
  // Constraints refer to the engine body, so they have to go before it does.
  dropJointsOf(rb);
  for (Collider* c : colliders_) {
    if (c->attached_.get() != &rb) continue;
    // Each collider is freed from the compound and queued, so the next sync attaches it to another
    // body further up or makes it static.
    detachCollider(*c);
    shapeChanged(*c);
  }
  // Detaching the colliders queues the body for a refresh again; a body on its way out must
  // not stay queued.
  std::erase(refreshBodies_, &rb);
  // Pairs with the body's compound go quietly: the 3D world sends no exits for removals.
  std::erase_if(pairs_, [&](const Pair& p) { return p.a->attached_.get() == &rb || p.b->attached_.get() == &rb; });
  engine_->world.removeRigidBody(body);
  delete body;
  // The compound is freed after the body that may still use it as its shape. By now detachCollider
  // has removed the built children.
  delete rb.compound_.get();
  rb.body_ = nullptr;
  rb.compound_ = nullptr;
  rb.shapeDirty_ = false;
}

void Physics3DWorld::addCollider(Collider& c) {
  c.world_ = this;
  if (c.inWorld_) return;
  c.inWorld_ = true;
  // Each time it joins, the collider gets a fresh id. Events recorded for an earlier stay then
  // fail the id check in deliver().
  c.id_ = nextColliderId_++;
  ++membershipStamp_;
  colliders_.push_back(&c);
  shapeChanged(c);
}

void Physics3DWorld::shapeChanged(Collider& c) {
  // The flag means the collider is already in dirtyColliders_, so it is queued at most once.
  // Whoever takes it off the list must clear the flag.
  if (!c.inWorld_ || c.shapeDirty_) return;
  c.shapeDirty_ = true;
  dirtyColliders_.push_back(&c);
}

void Physics3DWorld::removeCollider(Collider& c) {
  if (!c.inWorld_) return;
  ++membershipStamp_;
  // Pairs hold plain pointers and must not outlive the collider. Erasing them here also means that
  // no exit is sent for it.
  std::erase_if(pairs_, [&](const Pair& p) { return p.a == &c || p.b == &c; });
  std::erase(colliders_, &c);
  std::erase(dirtyColliders_, &c);
  detachCollider(c);
  c.inWorld_ = false;
  c.shapeDirty_ = false;
}

void Physics3DWorld::bodyChanged(Rigidbody& rb) {
  // A body that is not built yet needs no refresh queued, since createBody does one itself.
  // shapeDirty_ keeps the list free of duplicates.
  if (!rb.body_ || rb.shapeDirty_) return;
  rb.shapeDirty_ = true;
  refreshBodies_.push_back(&rb);
}

// Takes the collider's shape out of whatever holds it and frees it.
void Physics3DWorld::detachCollider(Collider& c) {
  if (c.object_) {
    // The world must let go of the object before it is deleted. The shape is freed afterwards,
    // because the object refers to it.
    engine_->world.removeCollisionObject(c.object_);
    delete c.object_.get();
    c.object_ = nullptr;
  }
  if (c.shape_) {
    if (Rigidbody* rb = c.attached_; rb && rb->compound_) {
      // A body colliding through this very shape goes back to its compound before the shape is
      // freed; re-adding it drops the pairs that were made for the old shape.
      if (rb->body_ && rb->body_->getCollisionShape() == c.shape_.get()) {
        engine_->world.removeRigidBody(rb->body_);
        rb->body_->setCollisionShape(rb->compound_);
        engine_->world.addRigidBody(rb->body_, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
      }
      rb->compound_->removeChildShape(c.shape_);
      // Mass centre, inertia and the shape used for collision depend on the children, so the body
      // has to be refreshed.
      bodyChanged(*rb);
    }
    delete c.shape_.get();
    c.shape_ = nullptr;
  }
  // Freed after the shape, since a triangle shape reads from this data.
  delete c.meshData_.get();
  c.meshData_ = nullptr;
  c.attached_ = nullptr;
}

void Physics3DWorld::addJoint(Joint& j) {
  j.world_ = this;
  if (std::find(joints_.begin(), joints_.end(), &j) == joints_.end()) joints_.push_back(&j);
  // The joint itself is made in syncTransforms, once the bodies it needs exist.
  jointsPending_ = true;
}

void Physics3DWorld::removeJoint(Joint& j) {
  std::erase(joints_, &j);
  if (j.constraint_) {
    engine_->world.removeConstraint(j.constraint_);
    delete j.constraint_.get();
  }
  j.constraint_ = nullptr;
  j.connected_ = false;
}

// Undoes joints that have this body at either end. They stay registered and count as pending, so a
// later sync connects them again when their bodies are back.
void Physics3DWorld::dropJointsOf(Rigidbody& rb) {
  for (Joint* j : joints_) {
    if (!j->connected_) continue;
    auto* own = j->getComponent<Rigidbody>();
    if (own != &rb && j->connectedBody.get() != &rb) continue;
    // A joint can be connected without a constraint, when its create() returned null.
    if (j->constraint_) {
      engine_->world.removeConstraint(j->constraint_);
      delete j->constraint_.get();
      j->constraint_ = nullptr;
    }
    j->connected_ = false;
    jointsPending_ = true;
  }
}

// ---- building -------------------------------------------------------------------------------

namespace {
btTransform objectPose(const Transform& t) { return btTransform(bt(t.rotation()), bt(t.position())); }
// The engine places a body by its centre of mass, the scene by the object's origin. The object's
// pose times this gives the engine pose, and the engine pose times its inverse gives the object's
// pose.
btTransform comOffset(const Rigidbody& rb) { return btTransform(btQuaternion::getIdentity(), bt(rb.centerOfMass())); }
}  // namespace

void Physics3DWorld::createBody(Rigidbody& rb) {
  if (rb.body_) return;
  rb.compound_ = new btCompoundShape(true, 4);
  // The body starts at the object's origin, so no offset is applied yet; moveCenterOfMass measures
  // its shift from this value.
  rb.comApplied_ = Vec3{};
  btRigidBody::btRigidBodyConstructionInfo info(rb.mass_, nullptr, rb.compound_.get(), btVector3(0, 0, 0));
  auto* body = new btRigidBody(info);
  body->setUserIndex(kBodyObject);
  body->setUserPointer(&rb);
  body->setWorldTransform(objectPose(rb.transform()));  // centre of mass placed by refreshBody
  body->setInterpolationWorldTransform(body->getWorldTransform());
  body->setSleepingThresholds(0.1f, 0.1f);
  rb.body_ = body;
  // Recording the current pose as already written keeps the next pass from taking it for a move
  // made by code.
  rb.syncedStamp_ = rb.transform().changeStamp();
  rb.writtenPos_ = rb.transform().position();
  rb.writtenRot_ = rb.transform().rotation();
  // refreshBody takes the body out of the world and adds it back, so it has to be in the world
  // first.
  engine_->world.addRigidBody(body);
  refreshBody(rb);
  body->setLinearVelocity(bt(rb.velocity_));
  body->setAngularVelocity(bt(rb.angularVelocity_));
  // Colliders at or below this object may have been built as static or for a body further up. They
  // are detached and queued, and the same sync then builds them against the nearest body.
  for (Collider* c : rb.gameObject().getComponentsInChildren<Collider>())
    if (c->inWorld_) {
      detachCollider(*c);
      shapeChanged(*c);
    }
  jointsPending_ = true;
}

void Physics3DWorld::applyDamping(Rigidbody& rb) {
  // Our drag divides the velocity by (1 + dt * drag) each step; the engine scales it by
  // (1 - d)^dt, so pick d to match at the fixed step.
  float dt = fixedDeltaTime() > 0 ? fixedDeltaTime() : 0.02f;
  // Solves (1 - d)^dt = 1 / (1 + dt * drag) for d. With dt 0.02 and drag 1 this is 1 - 1.02^-50,
  // about 0.628, and the engine's 0.372^0.02 is about 0.980 per step, the same as 1 / 1.02.
  auto toDamping = [dt](float drag) {
    return drag <= 0 ? 0.0f : 1.0f - std::pow(1.0f + dt * drag, -1.0f / dt);
  };
  rb.body_->setDamping(toDamping(rb.drag_), toDamping(rb.angularDrag_));
}

// Mass, inertia, type and gravity from the component; re-adds the body so the broadphase and
// the contact algorithms see a changed compound.
void Physics3DWorld::refreshBody(Rigidbody& rb) {
  btRigidBody* body = rb.body_;
  if (!body) return;
  rb.shapeDirty_ = false;
  // The body stays out of the world until its flags, mass and shape are set. Adding it back
  // creates its pairs anew for the new shape.
  engine_->world.removeRigidBody(body);
  // Setting a mass of 0 also marks a body as static in the engine, so both flags are cleared
  // before the type is decided again.
  int flags = body->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (rb.kinematic_) {
    body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body->setMassProps(0, btVector3(0, 0, 0));
    // A kinematic body is moved by code, so it must not fall asleep between moves.
    body->setActivationState(DISABLE_DEACTIVATION);
  } else {
    body->setCollisionFlags(flags);
    btVector3 inertia(0, 0, 0);
    if (rb.compound_->getNumChildShapes() > 0) rb.compound_->calculateLocalInertia(rb.mass_, inertia);
    else inertia = btVector3(1, 1, 1) * (0.1f * rb.mass_);
    body->setMassProps(rb.mass_, inertia);
    // setActivationState does not leave DISABLE_DEACTIVATION, so a body that was kinematic has to
    // be forced back to normal.
    if (body->getActivationState() == DISABLE_DEACTIVATION) body->forceActivationState(ACTIVE_TAG);
  }
  body->updateInertiaTensor();
  // Comes after the mass is set, because it may move the children and then works out the inertia
  // again.
  moveCenterOfMass(rb);
  uint32_t c = rb.constraints_;
  // A factor of 0 cancels motion along that world axis, 1 leaves it alone.
  body->setLinearFactor(btVector3(c & kFreezePositionX ? 0 : 1, c & kFreezePositionY ? 0 : 1, c & kFreezePositionZ ? 0 : 1));
  body->setAngularFactor(btVector3(c & kFreezeRotationX ? 0 : 1, c & kFreezeRotationY ? 0 : 1, c & kFreezeRotationZ ? 0 : 1));
  applyDamping(rb);
  // The engine has one friction and one bounciness per body, so a body with several colliders
  // takes the values of its first child.
  if (rb.compound_->getNumChildShapes() > 0) {
    if (auto* c = static_cast<Collider*>(rb.compound_->getChildShape(0)->getUserPointer())) {
      body->setFriction(c->friction());
      body->setRestitution(c->bounciness());
    }
  }
  // For a bounding radius of 1, a body that moves more than 0.5 in one step is swept as a sphere
  // of radius 0.4, so it cannot pass through thin shapes between two poses. A threshold of 0 turns
  // this off.
  if (rb.continuous_ && rb.compound_->getNumChildShapes() > 0) {
    btVector3 center;
    btScalar radius;
    rb.compound_->getBoundingSphere(center, radius);
    body->setCcdMotionThreshold(radius * 0.5f);
    body->setCcdSweptSphereRadius(radius * 0.4f);
  } else {
    body->setCcdMotionThreshold(0);
  }
  body->setCollisionShape(directShape(rb));
  engine_->world.addRigidBody(body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  // Comes after addRigidBody, which can give the body the world's gravity itself. The flag also
  // keeps later calls of the world's setGravity from reaching this body.
  if (rb.useGravity_) {
    body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body->setGravity(bt(gravity_));
  } else {
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body->setGravity(btVector3(0, 0, 0));
  }
  if (!rb.kinematic_) body->activate(true);
}

// A body of one convex collider centred on its centre of mass collides through that shape itself:
// the engine's compound pairs cost about half a step again on a pile. The compound stays the
// body's list of colliders and the source of its inertia either way.
btCollisionShape* Physics3DWorld::directShape(Rigidbody& rb) {
  btCompoundShape* cs = rb.compound_;
  if (cs->getNumChildShapes() != 1) return cs;
  btCollisionShape* child = cs->getChildShape(0);
  const btTransform& local = cs->getChildTransform(0);
  const btQuaternion q = local.getRotation();
  // With x, y and z of the quaternion near zero there is no rotation. A shape used directly has no
  // child transform, so an offset or a turn would be lost; such a body keeps the compound.
  const bool centred = local.getOrigin().length2() < 1e-12f && std::fabs(q.x()) < 1e-7f && std::fabs(q.y()) < 1e-7f &&
                       std::fabs(q.z()) < 1e-7f;
  return centred && child->isConvex() ? child : cs;
}

// Places the engine body at the centre of mass: the set one, or the volume-weighted centre of
// the colliders' boxes. Children keep their world placement.
void Physics3DWorld::moveCenterOfMass(Rigidbody& rb) {
  btCompoundShape* cs = rb.compound_;
  Vec3 target = rb.center_;
  if (!rb.customCenter_) {
    btVector3 sum(0, 0, 0);
    btScalar volume = 0;
    for (int i = 0; i < cs->getNumChildShapes(); ++i) {
      btVector3 mn, mx;
      // The boxes are measured in the compound's space, whose origin is the centre applied so far.
      // That is why comApplied_ is added to the mean below. Volume 1 at x = 0 and volume 3 at x =
      // 4 give a mean of 12 / 4 = 3.
      cs->getChildShape(i)->getAabb(cs->getChildTransform(i), mn, mx);
      btVector3 ext = mx - mn;
      // The lower limit gives flat shapes a weight too and keeps the sum above zero.
      btScalar v = std::max(ext.x() * ext.y() * ext.z(), btScalar(1e-9));
      sum += (mn + mx) * btScalar(0.5) * v;
      volume += v;
    }
    target = volume > 0 ? rb.comApplied_.get() + ev(sum / volume) : Vec3{};
  }
  Vec3 shift = target - rb.comApplied_.get();
  // Returning early when the centre stays put leaves the body's pose free of needless rounding.
  if (shift.sqrMagnitude() < 1e-14f) return;
  btTransform move(btQuaternion::getIdentity(), bt(shift));
  btRigidBody* body = rb.body_;
  // The body moves by the shift and the children by its inverse, which cancel out in the world.
  // With a shift of 1 along x, a child at local x = 3 goes to 2.
  body->setWorldTransform(body->getWorldTransform() * move);
  body->setInterpolationWorldTransform(body->getWorldTransform());
  btTransform back = move.inverse();
  for (int i = 0; i < cs->getNumChildShapes(); ++i) {
    btTransform child = back * cs->getChildTransform(i);
    cs->updateChildTransform(i, child, false);
    // builtPos_ has to follow, or syncTransforms would take the shift for a collider that was
    // moved on its body and rebuild it.
    if (auto* c = static_cast<Collider*>(cs->getChildShape(i)->getUserPointer())) c->builtPos_ = ev(child.getOrigin());
  }
  // The false above skipped this for the single children, so it is done once for all of them.
  cs->recalculateLocalAabb();
  rb.comApplied_ = target;
  // Inertia follows the shifted children.
  if (!rb.kinematic_ && cs->getNumChildShapes() > 0) {
    btVector3 inertia;
    cs->calculateLocalInertia(rb.mass_, inertia);
    body->setMassProps(rb.mass_, inertia);
    body->updateInertiaTensor();
  }
}

void Physics3DWorld::placeOwnObject(Collider& c) {
  Transform& t = c.transform();
  ShapeDesc3D d = c.describe();
  btTransform pose(bt(t.rotation()), bt(t.transformPoint(d.center)));
  c.object_->setWorldTransform(pose);
  c.object_->setInterpolationWorldTransform(pose);
  // buildCollider calls this before the object is in the world. It has no broadphase handle then,
  // and adding it works out its box.
  if (c.object_->getBroadphaseHandle()) engine_->world.updateSingleAabb(c.object_);
}

void Physics3DWorld::buildCollider(Collider& c) {
  c.shapeDirty_ = false;
  // Clears the earlier shape, object and body link first, so each build starts from nothing.
  detachCollider(c);
  Rigidbody* rb = nullptr;
  // The nearest body wins, starting with the collider's own object. Bodies not yet built are
  // passed over, which is why the sync creates pending bodies before it builds colliders.
  for (Transform* t = &c.transform(); t; t = t->parent())
    if (auto* r = t->gameObject().getComponent<Rigidbody>(); r && r->body_) {
      rb = r;
      break;
    }
  Transform& t = c.transform();
  Vec3 ls = t.lossyScale();
  // Scale and stamp are recorded before the shape is made, so a collider that fails is not tried
  // again, with another warning, until something about it changes.
  c.builtScale_ = ls;
  c.syncedStamp_ = t.changeStamp();
  ShapeDesc3D d = c.describe();
  btCollisionShape* shape = makeShape(c, d, ls, rb && !rb->kinematic_);
  c.attached_ = rb;
  if (!shape) return;
  // This pointer leads from a compound child back to its collider; contacts, ray casts and
  // overlaps depend on it.
  shape->setUserPointer(&c);
  c.shape_ = shape;
  // Solid colliders join the body's compound, placed relative to the body's centre of mass. A
  // trigger gets an object of its own even on a body, because the no-response flag applies to a
  // whole object.
  if (rb && !c.isTrigger_) {
    btTransform local = rb->body_->getWorldTransform().inverse() * btTransform(bt(t.rotation()), bt(t.transformPoint(d.center)));
    c.builtPos_ = ev(local.getOrigin());
    c.builtRot_ = eq(local.getRotation());
    rb->compound_->addChildShape(local, shape);
    bodyChanged(*rb);
    return;
  }
  auto* obj = new btCollisionObject();
  obj->setCollisionShape(shape);
  obj->setUserIndex(kColliderObject);
  obj->setUserPointer(&c);
  obj->setFriction(c.friction());
  obj->setRestitution(c.bounciness());
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (c.isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  obj->setCollisionFlags(flags);
  c.object_ = obj;
  placeOwnObject(c);
  engine_->world.addCollisionObject(obj, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter);
  // Static solids rest like the engine's own static bodies; triggers on bodies stay awake.
  if (!rb) obj->setActivationState(ISLAND_SLEEPING);
}

void Physics3DWorld::tryCreateJoint(Joint& j) {
  // Returns with connected_ still false while a body it needs is missing, and the sync then tries
  // again.
  if (j.connected_) return;
  auto* rb = j.getComponent<Rigidbody>();
  if (!rb || !rb->body_) return;
  Rigidbody* other = j.connectedBody.get();
  // A valid id without a built body means the partner is not ready or is gone. The joint then
  // waits instead of being tied to the ground body.
  if (j.connectedBody.id().valid() && (!other || !other->body_)) return;
  Vec3 wa = j.transform().transformPoint(j.anchor);
  if (j.autoConfigureConnectedAnchor)
    j.connectedAnchor = other ? other->transform().inverseTransformPoint(wa) : wa;
  btRigidBody& a = *rb->body_;
  btRigidBody& b = other ? *other->body_ : engine_->ground;
  // Without a connected body the connected anchor is a point in world space.
  Vec3 wb = other ? other->transform().transformPoint(j.connectedAnchor) : j.connectedAnchor;
  // The joint frame: at the anchor, with this body's rotation, in each body's space.
  btTransform world(a.getWorldTransform().getRotation(), bt(wa));
  btTransform worldB(a.getWorldTransform().getRotation(), bt(wb));
  // Engine poses sit at the centre of mass, so taking the frames relative to them accounts for
  // that offset on both sides.
  btTransform fa = a.getWorldTransform().inverse() * world;
  btTransform fb = b.getWorldTransform().inverse() * worldB;
  btTypedConstraint* c = j.create(a, b, fa, fb);
  // Set even if create() gives nothing, so such a joint is not tried again at every sync.
  j.connected_ = true;
  if (!c) return;
  j.constraint_ = c;
  // The engine's second argument turns collisions between the two bodies off, hence the negation.
  engine_->world.addConstraint(c, !j.enableCollision);
}

// ---- syncing and stepping -------------------------------------------------------------------

size_t Physics3DWorld::movingBodyCount() const {
  size_t n = 0;
  for (const Rigidbody* b : bodies_)
    if (b && !b->isKinematic() && b->isActiveAndEnabled() && !b->isSleeping()) ++n;
  return n;
}

void Physics3DWorld::syncTransforms() {
  // The order of these stages matters: colliders look for built bodies, building them queues body
  // refreshes, and joints need the centre of mass that the refresh settles.
  if (!pendingBodies_.empty()) {
    for (size_t i = 0; i < pendingBodies_.size(); ++i) createBody(*pendingBodies_[i]);
    pendingBodies_.clear();
  }
  for (Rigidbody* rb : bodies_) {
    btRigidBody* body = rb->body_;
    if (!body) continue;
    Transform& t = rb->transform();
    // The stamp is a cheap first test. Comparing with the last written pose then sorts out changes
    // that left the body where it was, so the engine's own pose is not replaced and a sleeping
    // body is not woken.
    if (t.changeStamp() == rb->syncedStamp_) continue;
    rb->syncedStamp_ = t.changeStamp();
    Vec3 p = t.position();
    Quat q = t.rotation();
    if (exactlyEqual(p, rb->writtenPos_) && exactlyEqual(q, rb->writtenRot_)) continue;
    rb->writtenPos_ = p;
    rb->writtenRot_ = q;
    btTransform pose = objectPose(t) * comOffset(*rb);
    body->setWorldTransform(pose);
    body->setInterpolationWorldTransform(pose);  // a teleport, not a move: no velocity from it
    // A sleeping or kinematic body may not get its box updated by the step before the next query,
    // so it is done here.
    engine_->world.updateSingleAabb(body);
    if (!rb->kinematic_) body->activate(true);
  }
  for (Collider* c : colliders_) {
    if (c->shapeDirty_) continue;
    Transform& t = c->transform();
    if (t.changeStamp() == c->syncedStamp_) continue;
    c->syncedStamp_ = t.changeStamp();
    // Scale is built into the shape, so a change means building it anew rather than moving it.
    if (!exactlyEqual(t.lossyScale(), c->builtScale_)) {
      shapeChanged(*c);
      continue;
    }
    if (c->object_) {
      placeOwnObject(*c);
    } else if (Rigidbody* rb = c->attached_; rb && rb->body_ && &rb->gameObject() != &c->gameObject()) {
      ShapeDesc3D d = c->describe();
      btTransform local =
          rb->body_->getWorldTransform().inverse() * btTransform(bt(t.rotation()), bt(t.transformPoint(d.center)));
      Vec3 dp = ev(local.getOrigin()) - c->builtPos_.get();
      // The limits absorb rounding between the body's pose and the scene's transforms, here a
      // distance of 1e-4 compared as a square. With an exact test, a moving body could have its
      // child colliders rebuilt at every sync.
      if (dp.sqrMagnitude() > 1e-8f || angle(eq(local.getRotation()), c->builtRot_) > 1e-2f) shapeChanged(*c);
    }
  }
  if (!dirtyColliders_.empty()) {
    for (size_t i = 0; i < dirtyColliders_.size(); ++i) buildCollider(*dirtyColliders_[i]);
    dirtyColliders_.clear();
  }
  if (!refreshBodies_.empty()) {
    for (Rigidbody* rb : refreshBodies_) refreshBody(*rb);
    refreshBodies_.clear();
  }
  if (jointsPending_) {
    // Cleared first and set again for any joint still waiting, so the list is walked only while
    // there is something to connect.
    jointsPending_ = false;
    for (size_t i = 0; i < joints_.size(); ++i) {
      tryCreateJoint(*joints_[i]);
      if (!joints_[i]->connected_) jointsPending_ = true;
    }
  }
}

void Physics3DWorld::step(float dt) {
  // Refuses zero, negative and NaN steps alike.
  if (!(dt > 0)) return;
  syncTransforms();
  for (Joint* j : joints_) {
    if (!j->connected_) continue;
    auto* rb = j->getComponent<Rigidbody>();
    Rigidbody* other = j->connectedBody.get();
    if (!rb) continue;
    Vec3 wa = j->transform().transformPoint(j->anchor);
    Vec3 wb = other ? other->transform().transformPoint(j->connectedAnchor) : j->connectedAnchor;
    j->beforeStep(*rb, other, wa, wb, dt);
  }
  for (Rigidbody* rb : bodies_) {
    btRigidBody* body = rb->body_;
    if (!body) continue;
    // Read before forces and the solver change it; dispatch() takes the relative velocity of
    // contacts from this value.
    rb->preStepVelocity_ = ev(body->getLinearVelocity());
    if (!rb->kinematic_) {
      Vec3 f = rb->force_, tq = rb->torque_, aa = rb->angularAccel_;
      if (f.x != 0 || f.y != 0 || f.z != 0) body->applyCentralForce(bt(f));
      if (tq.x != 0 || tq.y != 0 || tq.z != 0) body->applyTorque(bt(tq));
      // An angular acceleration ignores mass and inertia, so it goes straight into the velocity:
      // 10 with a dt of 0.02 adds 0.2.
      if (aa.x != 0 || aa.y != 0 || aa.z != 0) body->setAngularVelocity(body->getAngularVelocity() + bt(aa * dt));
    }
    if (rb->hasMove_ || rb->hasMoveRotation_) {
      // The object's present pose supplies whichever half was not requested, so a plain position
      // move keeps the rotation.
      btTransform cur = body->getWorldTransform() * comOffset(*rb).inverse();
      btVector3 p = rb->hasMove_ ? bt(rb->moveTarget_) : cur.getOrigin();
      btQuaternion q = rb->hasMoveRotation_ ? bt(rb->moveRotationTarget_) : cur.getRotation();
      // Kinematic bodies get their velocity from this move; dynamic ones are placed.
      body->setWorldTransform(btTransform(q, p) * comOffset(*rb));
      if (!rb->kinematic_) body->setInterpolationWorldTransform(body->getWorldTransform());
      engine_->world.updateSingleAabb(body);
      body->activate(true);
      rb->hasMove_ = false;
      rb->hasMoveRotation_ = false;
    }
    // Forces and accelerations gathered since the last step count for one step only. They are
    // dropped for kinematic bodies too, so none is left over when such a body becomes dynamic.
    rb->force_ = Vec3{};
    rb->torque_ = Vec3{};
    rb->angularAccel_ = Vec3{};
  }
  // With 0 substeps the engine makes exactly one step of length dt, with no time carried over and
  // no interpolated poses.
  engine_->world.stepSimulation(dt, 0, dt);
  for (Rigidbody* rb : bodies_) {
    btRigidBody* body = rb->body_;
    if (!body || rb->kinematic_) continue;
    btVector3 w = body->getAngularVelocity();
    // Compares squares to avoid a root for each body, and keeps the axis of rotation while
    // limiting the speed.
    if (w.length2() > rb->maxAngularVelocity * rb->maxAngularVelocity)
      body->setAngularVelocity(w.normalized() * rb->maxAngularVelocity);
  }
  // Poses are written before the events go out, so callbacks see the transforms of the finished
  // step.
  writeBack();
  collectContacts();
  dispatch();
}

void Physics3DWorld::writeBack() {
  for (Rigidbody* rb : bodies_) {
    btRigidBody* body = rb->body_;
    if (!body) continue;
    btTransform pose = body->getWorldTransform() * comOffset(*rb).inverse();
    Vec3 p = ev(pose.getOrigin());
    Quat q = eq(pose.getRotation());
    // A body that did not move leaves its transform alone, so sleeping bodies cause no change
    // stamps.
    if (exactlyEqual(p, rb->writtenPos_) && exactlyEqual(q, rb->writtenRot_)) continue;
    rb->writtenPos_ = p;
    rb->writtenRot_ = q;
    rb->transform().setPositionAndRotation(p, q);
  }
  // Stamps are read in a second pass because placing one body can also affect transforms below it.
  // Taken at the end, they mark all the changes made here as already known to the next sync.
  for (Rigidbody* rb : bodies_)
    if (rb->body_) rb->syncedStamp_ = rb->transform().changeStamp();
}

}  // namespace eng
