/*
 * Runs the Box2D world behind the 2D components and keeps it in step with the scene. Components
 * register themselves, but most Box2D objects are built later, in syncTransforms(), which creates
 * queued bodies, takes over moved transforms, rebuilds changed colliders, updates masses and
 * finally makes joints. Each fixed step syncs, applies forces and moves, steps Box2D, writes poses
 * back to the transforms and then collects and delivers contact events. Change stamps and the last
 * written pose tell moves made by code from moves made by the simulation. The lists hold plain
 * pointers, so components must be removed before they go away.
 */
#include "engine/physics2d/physics2d_world.h"

#include "engine/core/log.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/joints2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/world.h"
#include "engine/physics2d/box2d_glue.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace eng {

using namespace box2d_glue;

namespace {




// Z rotation of a transform in degrees.
float zAngle(const Transform& t) {
  // For a pure z rotation the angle follows straight from the quaternion: z = w = 0.7071 gives 2 *
  // 45 = 90 degrees. The result can lie anywhere between -360 and 360, so compare such angles
  // after wrapping. Tilted transforms go through Euler angles.
  Quat q = t.rotation();
  if (std::fabs(q.x) < 1e-6f && std::fabs(q.y) < 1e-6f) return 2.0f * std::atan2(q.z, q.w) * kRad2Deg;
  return q.eulerAngles().z;
}


}  // namespace

// One object serves as contact listener, contact filter and destruction listener. Box2D calls it
// in the middle of its own work, when bodies and fixtures must not be created or destroyed, so the
// methods just record or answer.
struct Physics2DWorld::Listener : b2ContactListener, b2ContactFilter, b2DestructionListener {
  explicit Listener(Physics2DWorld& w) : world(w) {}
  Physics2DWorld& world;

  void BeginContact(b2Contact* c) override {
    b2Fixture* fa = c->GetFixtureA();
    b2Fixture* fb = c->GetFixtureB();
    world.recordBegin(colliderOf(fa), colliderOf(fb), ev(fa->GetBody()->GetLinearVelocity()),
                      ev(fb->GetBody()->GetLinearVelocity()));
  }
  // Triggers are found by our own overlap pass, so the engine never builds contacts for them.
  bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
    if (fa->IsSensor() || fb->IsSensor()) return false;
    Collider2D* a = colliderOf(fa);
    Collider2D* b = colliderOf(fb);
    if (!a || !b) return false;
    return world.layers_.collides(a->gameObject().layer(), b->gameObject().layer());
  }
  // Box2D calls this when a joint dies along with one of its bodies. Clearing joint_ keeps
  // removeJoint() from destroying it again, and the pending flag makes the next sync try to build
  // it anew.
  void SayGoodbye(b2Joint* j) override {
    if (auto* comp = reinterpret_cast<Joint2D*>(j->GetUserData().pointer)) {
      comp->joint_ = nullptr;
      world.jointsPending_ = true;
    }
  }
  void SayGoodbye(b2Fixture*) override {}
};

// Box2D stores plain pointers to the listener, so listener_ has to stay alive while world_ uses
// it.
Physics2DWorld::Physics2DWorld(Context& ctx) : ctx_(ctx) {
  world_ = std::make_unique<b2World>(b2Vec2(0, -9.81f));
  listener_ = std::make_unique<Listener>(*this);
  world_->SetContactListener(listener_.get());
  world_->SetContactFilter(listener_.get());
  world_->SetDestructionListener(listener_.get());
  world_->SetAllowSleeping(true);
  b2BodyDef def;
  // A static body at the origin without rotation, so its local points equal world points. Joints
  // without a connected body attach to it.
  ground_ = world_->CreateBody(&def);
  bodies_.reserve(256);
  colliders_.reserve(256);
  pairs_.reserve(256);
  begins_.reserve(64);
  points_.reserve(512);
  events_.reserve(256);
  handler_ = ctx_.addPhaseHandler(Phase::PhysicsStep, [this] { step(ctx_.time().fixedDeltaTime); });
}

Physics2DWorld::~Physics2DWorld() {
  // The handler captures this, so it is taken out before the world is destroyed.
  ctx_.removePhaseHandler(handler_);
  // Components still holding engine objects are gone by now (the scene is torn down first).
  world_.reset();
}

Physics2DWorld* Physics2DWorld::current() {
  Context* c = Context::current();
  return c ? &c->system<Physics2DWorld>() : nullptr;
}

Vec2 Physics2DWorld::gravity() const { return ev(world_->GetGravity()); }

// Sleeping bodies are not simulated and would go on resting under the old gravity, so dynamic ones
// are woken.
void Physics2DWorld::setGravity(Vec2 g) {
  if (!finite(g)) {
    log::warn("Physics2D: ignored a gravity that is not finite");
    return;
  }
  world_->SetGravity(b2v(g));
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
    if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
}

void Physics2DWorld::ignoreLayerCollision(int a, int b, bool ignore) {
  layers_.setIgnore(a, b, ignore);
  // Box2D asks the contact filter when it makes a contact and then remembers the answer. Refilter
  // makes it ask again, so existing contacts follow the new setting too.
  for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext())
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

// ---- registration ---------------------------------------------------------------------------

void Physics2DWorld::addBody(Rigidbody2D& rb) {
  rb.world_ = this;
  if (std::find(bodies_.begin(), bodies_.end(), &rb) == bodies_.end()) bodies_.push_back(&rb);
  pendingBodies_.push_back(&rb);
}

void Physics2DWorld::removeBody(Rigidbody2D& rb) {
  std::erase(pendingBodies_, &rb);
  std::erase(massDirty_, &rb);
  std::erase(bodies_, &rb);
  b2Body* body = rb.body_;
  if (!body) return;
  // Kept so that createBody() can start a later body with the same motion. Box2D uses radians, the
  // component degrees.
  rb.velocity_ = ev(body->GetLinearVelocity());
  rb.angularVelocity_ = body->GetAngularVelocity() * kRad2Deg;
  // Colliders on it move to the next body up, or become static, at the next sync.
  for (Collider2D* c : colliders_) {
    if (c->attached_.get() != &rb) continue;
    // Must come before DestroyBody, which frees the body's fixtures and would leave the colliders
    // holding dead pointers. Clearing attached_ also keeps the next sync from reading the missing
    // body.
    destroyFixtures(*c);
    c->attached_ = nullptr;
    shapeChanged(*c);
  }
  rb.body_ = nullptr;
  world_->DestroyBody(body);  // its joints say goodbye and wait for a new body
}

void Physics2DWorld::addCollider(Collider2D& c) {
  c.world_ = this;
  if (c.inWorld_) return;
  c.inWorld_ = true;
  // A fresh id for each registration lets deliver() tell a collider that was removed and added
  // again from the one in an older event.
  c.id_ = nextColliderId_++;
  colliders_.push_back(&c);
  shapeChanged(c);
}

// Queues a rebuild for the next sync. The flag keeps a collider from being queued twice, so
// several changes in one frame cost one rebuild.
void Physics2DWorld::shapeChanged(Collider2D& c) {
  if (!c.inWorld_ || c.shapeDirty_) return;
  c.shapeDirty_ = true;
  dirtyColliders_.push_back(&c);
}

// Copies the Exit events first, takes the collider out completely, and delivers last. Callbacks
// may remove further colliders, so the lists must already be consistent, and the events sit in a
// local list that nested calls cannot touch.
void Physics2DWorld::removeCollider(Collider2D& c) {
  if (!c.inWorld_) return;
  // Pairs with this collider end now; the 2D world tells both sides.
  std::vector<Event> exits;
  for (const Pair& p : pairs_) {
    // An unreported pair has sent no Enter, so it ends silently.
    if ((p.a != &c && p.b != &c) || !p.reported) continue;
    exits.push_back({Kind::Exit, p.trigger, Ref<Collider2D>(p.a), Ref<Collider2D>(p.b), p.a->id_, p.b->id_, {}, 0, 0});
  }
  std::erase_if(pairs_, [&](const Pair& p) { return p.a == &c || p.b == &c; });
  std::erase(colliders_, &c);
  std::erase(dirtyColliders_, &c);
  Rigidbody2D* rb = c.attached_;
  destroyFixtures(c);
  if (c.ownBody_) world_->DestroyBody(c.ownBody_);
  c.ownBody_ = nullptr;
  c.attached_ = nullptr;
  c.inWorld_ = false;
  c.shapeDirty_ = false;
  if (rb) markMassDirty(rb);
  // No callbacks while the scene is being torn down.
  if (c.gameObject().world().tearingDown()) return;
  for (const Event& e : exits) deliver(e);
}

void Physics2DWorld::addJoint(Joint2D& j) {
  j.world_ = this;
  if (std::find(joints_.begin(), joints_.end(), &j) == joints_.end()) joints_.push_back(&j);
  jointsPending_ = true;
}

// Box2D does not call SayGoodbye for a joint destroyed directly, so joint_ is cleared here by
// hand.
void Physics2DWorld::removeJoint(Joint2D& j) {
  std::erase(joints_, &j);
  if (j.joint_) world_->DestroyJoint(j.joint_);
  j.joint_ = nullptr;
}

void Physics2DWorld::markMassDirty(Rigidbody2D* rb) {
  if (!rb->massDirty_) {
    rb->massDirty_ = true;
    massDirty_.push_back(rb);
  }
}

// ---- building -------------------------------------------------------------------------------

void Physics2DWorld::createBody(Rigidbody2D& rb) {
  if (rb.body_) return;
  Transform& t = rb.transform();
  Vec3 p = t.position();
  b2BodyDef def;
  def.type = rb.type_ == RigidbodyType2D::Dynamic     ? b2_dynamicBody
             : rb.type_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                       : b2_staticBody;
  def.position = {p.x, p.y};
  def.angle = zAngle(t) * kDeg2Rad;
  def.linearVelocity = b2v(rb.velocity_);
  def.angularVelocity = rb.angularVelocity_ * kDeg2Rad;
  def.linearDamping = rb.linearDrag_;
  def.angularDamping = rb.angularDrag_;
  def.gravityScale = rb.gravityScale_;
  def.fixedRotation = rb.freezeRotation_;
  def.bullet = rb.continuous_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  rb.body_ = world_->CreateBody(&def);
  rb.syncedStamp_ = t.changeStamp();
  rb.written_ = Vec3{def.position.x, def.position.y, def.angle};
  markMassDirty(&rb);
  // Colliders below may so far belong to a body higher up or stand on their own static body.
  // Rebuilding makes each look again for its nearest body, which may now be this one.
  for (Collider2D* c : rb.gameObject().getComponentsInChildren<Collider2D>())
    if (c->inWorld_) {
      destroyFixtures(*c);
      shapeChanged(*c);
    }
  jointsPending_ = true;
}

void Physics2DWorld::destroyFixtures(Collider2D& c) {
  for (b2Fixture* f : c.fixtures_.get()) f->GetBody()->DestroyFixture(f);
  c.fixtures_->clear();
}

// Rebuilds a collider from scratch: finds its holder body, records the pose and scale it is built
// for, then makes fixtures from its described shapes. The dirty flag is cleared first, so a change
// arriving meanwhile can queue it again.
void Physics2DWorld::buildCollider(Collider2D& c) {
  c.shapeDirty_ = false;
  destroyFixtures(c);
  Rigidbody2D* rb = nullptr;
  // The nearest rigidbody upwards that already has a Box2D body wins, starting with the collider's
  // own object. Without one, the collider gets a static body of its own.
  for (Transform* t = &c.transform(); t; t = t->parent()) {
    if (auto* r = t->gameObject().getComponent<Rigidbody2D>(); r && r->body_) {
      rb = r;
      break;
    }
  }
  Rigidbody2D* previous = c.attached_;
  c.attached_ = rb;
  if (previous && previous != rb) markMassDirty(previous);
  Transform& ct = c.transform();
  b2Body* holder = nullptr;
  if (rb) {
    if (c.ownBody_) world_->DestroyBody(c.ownBody_);
    c.ownBody_ = nullptr;
    holder = rb->body_;
    markMassDirty(rb);
  } else {
    if (!c.ownBody_) {
      b2BodyDef def;
      def.type = b2_staticBody;
      c.ownBody_ = world_->CreateBody(&def);
    }
    Vec3 p = ct.position();
    // Placed before any shape is converted, because the points below are expressed relative to
    // this body's pose.
    c.ownBody_->SetTransform({p.x, p.y}, zAngle(ct) * kDeg2Rad);
    holder = c.ownBody_;
  }
  c.syncedStamp_ = ct.changeStamp();
  Vec3 wp = ct.position();
  b2Vec2 lp = holder->GetLocalPoint({wp.x, wp.y});
  // Pose relative to the holder, with the angle in degrees. syncTransforms() compares against it
  // to see whether a child collider has moved on its body.
  c.builtPose_ = Vec3{lp.x, lp.y, zAngle(ct) - holder->GetAngle() * kRad2Deg};
  Vec3 ls = ct.lossyScale();
  c.builtScale_ = Vec2{ls.x, ls.y};

  Shape2DList shapes;
  c.describe(shapes);
  const Mat4& m = ct.localToWorldMatrix();
  // Goes through the full world matrix and back into the holder's space, so scale, flips and the
  // child's offset end up in the points themselves.
  auto toHolder = [&](Vec2 p) {
    Vec3 w = m.multiplyPoint3x4({p.x, p.y, 0});
    return holder->GetLocalPoint({w.x, w.y});
  };
  // A Box2D circle cannot become an ellipse, so the larger axis counts: scale (2, -3) turns radius
  // 1 into 3.
  float radiusScale = std::max(std::fabs(ls.x), std::fabs(ls.y));
  b2FixtureDef fd;
  // Zero, negative or NaN density becomes a tiny positive one, so fixtures with area still carry
  // some mass.
  fd.density = c.density_ > 0 ? c.density_ : 0.0001f;
  fd.friction = c.friction();
  fd.restitution = c.bounciness();
  fd.isSensor = c.isTrigger_;
  fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  for (const Shape2D& s : shapes) {
    b2CircleShape circle;
    b2PolygonShape poly;
    b2EdgeShape edge;
    fd.shape = nullptr;
    if (s.kind == Shape2D::Kind::Circle) {
      float r = s.radius * radiusScale;
      if (!(r > 0.001f) || !std::isfinite(r) || !finite(s.center)) continue;
      circle.m_p = toHolder(s.center);
      circle.m_radius = r;
      fd.shape = &circle;
    } else if (s.kind == Shape2D::Kind::Polygon) {
      // Has to precede the copy, since pts holds no more than b2_maxPolygonVertices points.
      if (s.points.size() < 3 || s.points.size() > b2_maxPolygonVertices) continue;
      b2Vec2 pts[b2_maxPolygonVertices];
      int n = 0;
      bool ok = true;
      for (Vec2 p : s.points) {
        b2Vec2 q = toHolder(p);
        ok = ok && std::isfinite(q.x) && std::isfinite(q.y);
        pts[n++] = q;
      }
      float area2 = 0;
      // Sum of cross products, twice the signed area: a 1 by 1 square gives 2 or -2 depending on
      // winding. The absolute value is tested below, so either winding is accepted.
      for (int i = 0; i < n; ++i) area2 += b2Cross(pts[i], pts[(i + 1) % n]);
      float minEdge = 1e30f;
      for (int i = 0; i < n; ++i) minEdge = std::min(minEdge, b2DistanceSquared(pts[i], pts[(i + 1) % n]));
      // Box2D cannot build a polygon from flat or nearly coincident points, so slivers and edges
      // shorter than 0.005 units are skipped. Lengths are compared squared to avoid a square root.
      if (!ok || std::fabs(area2) < 1e-6f || minEdge < 0.005f * 0.005f) continue;
      poly.Set(pts, n);
      fd.shape = &poly;
    } else {
      if (s.points.size() != 2) continue;
      b2Vec2 a = toHolder(s.points[0]), b = toHolder(s.points[1]);
      // One sum tests all four numbers, because an infinity or NaN in any of them makes the sum
      // not finite.
      if (!std::isfinite(a.x + a.y + b.x + b.y) || b2DistanceSquared(a, b) < 0.005f * 0.005f) continue;
      edge.SetTwoSided(a, b);
      fd.shape = &edge;
    }
    // CreateFixture copies the shape, so the local shape objects may go out of scope afterwards.
    c.fixtures_->push_back(holder->CreateFixture(&fd));
  }
  if (c.fixtures_->empty())
    log::warn("{} on '{}' has no usable shape (zero size or bad points)", c.componentType().name,
              c.gameObject().name());
}

// Makes the joint once the bodies it needs exist, and otherwise returns with joint_ still null so
// that a later sync tries again. A joint with no connected body uses the ground body.
void Physics2DWorld::tryCreateJoint(Joint2D& j) {
  if (j.joint_) return;
  auto* rb = j.getComponent<Rigidbody2D>();
  if (!rb || !rb->body_) return;
  Rigidbody2D* other = j.connectedBody.get();
  if (j.connectedBody.id().valid() && (!other || !other->body_)) return;  // wait for it
  b2Body* a = rb->body_;
  b2Body* b = other ? other->body_.get() : ground_;
  b2Vec2 wa = a->GetWorldPoint(b2v(j.anchor));
  // Chosen so that both anchors meet at the present pose. A body at (2, 3) without rotation and
  // with anchor (0, 1) gives world point (2, 4), which for the ground body is also the connected
  // anchor.
  if (j.autoConfigureConnectedAnchor) j.connectedAnchor = ev(b->GetLocalPoint(wa));
  b2Vec2 wb = b->GetWorldPoint(b2v(j.connectedAnchor));
  b2Joint* native = j.create(*world_, a, b, ev(wa), ev(wb));
  if (!native) return;
  native->GetUserData().pointer = reinterpret_cast<uintptr_t>(&j);
  j.joint_ = native;
}

// ---- syncing and stepping -------------------------------------------------------------------

size_t Physics2DWorld::movingBodyCount() const {
  size_t n = 0;
  for (const Rigidbody2D* b : bodies_)
    if (b && b->bodyType() == RigidbodyType2D::Dynamic && b->isActiveAndEnabled() && !b->isSleeping()) ++n;
  return n;
}

// The order matters: colliders need the bodies, masses need the finished fixtures, and joints need
// bodies on both ends. Queries and step() both call this, so it is kept cheap when nothing has
// changed.
void Physics2DWorld::syncTransforms() {
  if (!pendingBodies_.empty()) {
    for (size_t i = 0; i < pendingBodies_.size(); ++i) createBody(*pendingBodies_[i]);
    pendingBodies_.clear();
  }
  for (Rigidbody2D* rb : bodies_) {
    b2Body* body = rb->body_;
    if (!body) continue;
    Transform& t = rb->transform();
    if (t.changeStamp() == rb->syncedStamp_) continue;
    rb->syncedStamp_ = t.changeStamp();
    Vec3 p = t.position();
    float a = zAngle(t) * kDeg2Rad;
    b2Vec2 cur = body->GetPosition();
    // The stamp also changes for things the 2D body does not care about, such as z or scale.
    // Skipping an equal pose avoids waking the body for nothing.
    if (cur.x == p.x && cur.y == p.y && body->GetAngle() == a) continue;
    body->SetTransform({p.x, p.y}, a);
    rb->written_ = Vec3{p.x, p.y, a};
    if (body->GetType() != b2_staticBody) body->SetAwake(true);
  }
  for (Collider2D* c : colliders_) {
    if (c->shapeDirty_) continue;
    Transform& t = c->transform();
    if (t.changeStamp() == c->syncedStamp_) continue;
    c->syncedStamp_ = t.changeStamp();
    Vec3 ls = t.lossyScale();
    bool scaled = ls.x != c->builtScale_->x || ls.y != c->builtScale_->y;
    if (c->ownBody_) {
      Vec3 p = t.position();
      c->ownBody_->SetTransform({p.x, p.y}, zAngle(t) * kDeg2Rad);
      if (scaled) shapeChanged(*c);
    } else if (Rigidbody2D* rb = c->attached_) {
      if (scaled) {
        shapeChanged(*c);
        continue;
      }
      // A collider on the body's own object moves with it and needs no rebuild unless the scale
      // changed.
      if (&rb->gameObject() == &c->gameObject()) continue;
      Vec3 wp = t.position();
      b2Vec2 lp = rb->body_->GetLocalPoint({wp.x, wp.y});
      float rel = zAngle(t) - rb->body_->GetAngle() * kRad2Deg;
      Vec3 built = c->builtPose_;
      // Wraps the difference, so 359.9995 against 0 counts as 0.0005 degrees. A moving parent
      // changes the child's stamp but not its relative pose; the small tolerances absorb the
      // rounding, so just real moves on the body cause a rebuild.
      float da = std::fabs(std::remainder(rel - built.z, 360.0f));
      if (std::fabs(lp.x - built.x) > 1e-4f || std::fabs(lp.y - built.y) > 1e-4f || da > 1e-3f) shapeChanged(*c);
    }
  }
  if (!dirtyColliders_.empty()) {
    // Indexed because a rebuild may queue more colliders, which this loop then reaches as well.
    for (size_t i = 0; i < dirtyColliders_.size(); ++i) buildCollider(*dirtyColliders_[i]);
    dirtyColliders_.clear();
  }
  if (!massDirty_.empty()) {
    for (Rigidbody2D* rb : massDirty_) {
      rb->massDirty_ = false;
      rb->applyMass();
    }
    massDirty_.clear();
  }
  if (jointsPending_) {
    jointsPending_ = false;
    for (size_t i = 0; i < joints_.size(); ++i) {
      tryCreateJoint(*joints_[i]);
      // Stays pending while a joint is missing, so each sync tries again until the bodies are
      // there.
      if (!joints_[i]->joint_) jointsPending_ = true;
    }
  }
}

// One fixed step. The early return also covers a NaN dt, and the move code below divides by dt.
void Physics2DWorld::step(float dt) {
  if (!(dt > 0)) return;
  syncTransforms();
  for (Rigidbody2D* rb : bodies_) {
    b2Body* body = rb->body_;
    if (!body) continue;
    if (body->GetType() == b2_dynamicBody) {
      Vec2 f = rb->force_;
      float tq = rb->torque_;
      if (f.x != 0 || f.y != 0) body->ApplyForceToCenter(b2v(f), true);
      if (tq != 0) body->ApplyTorque(tq, true);
    }
    if (rb->hasMove_ || rb->hasMoveRotation_) {
      if (body->GetType() == b2_staticBody) continue;
      // Reach the target through velocity so contacts see the motion; restored after the step.
      rb->velocity_ = ev(body->GetLinearVelocity());
      rb->angularVelocity_ = body->GetAngularVelocity() * kRad2Deg;
      // The speed that covers the whole distance in one step: from x 1 to 2 with dt 0.02 is 50
      // units per second.
      if (rb->hasMove_) body->SetLinearVelocity(b2v((rb->moveTarget_.get() - ev(body->GetPosition())) / dt));
      if (rb->hasMoveRotation_) {
        // Turns the short way round: from 10 to 350 degrees the remainder of 340 is -20.
        float da = std::remainder(rb->moveRotationTarget_ - body->GetAngle() * kRad2Deg, 360.0f);
        body->SetAngularVelocity(da * kDeg2Rad / dt);
      }
      body->SetAwake(true);
    }
  }
  begins_.clear();
  // Box2D is locked during this call, so the listener just records and game callbacks wait for
  // dispatch(). The numbers are the velocity and position iterations.
  world_->Step(dt, 8, 3);
  for (Rigidbody2D* rb : bodies_) {
    b2Body* body = rb->body_;
    rb->force_ = Vec2{};
    rb->torque_ = 0;
    if (!body || (!rb->hasMove_ && !rb->hasMoveRotation_)) continue;
    // Kinematic bodies are put exactly on the target, which rounding or Box2D's limit on movement
    // per step could miss. A dynamic body stays where the solver left it, since something may have
    // blocked it.
    if (body->GetType() == b2_kinematicBody) {
      b2Vec2 p = rb->hasMove_ ? b2v(rb->moveTarget_) : body->GetPosition();
      float a = rb->hasMoveRotation_ ? rb->moveRotationTarget_ * kDeg2Rad : body->GetAngle();
      body->SetTransform(p, a);
    }
    body->SetLinearVelocity(b2v(rb->velocity_));
    body->SetAngularVelocity(rb->angularVelocity_ * kDeg2Rad);
    rb->hasMove_ = false;
    rb->hasMoveRotation_ = false;
  }
  // Transforms are written first, so callbacks see the poses of this step.
  writeBack();
  collectContacts();
  collectTriggers();
  dispatch();
}

// Copies simulated poses to the transforms and then takes their stamps, so that the next sync does
// not mistake these writes for moves made by code.
void Physics2DWorld::writeBack() {
  for (Rigidbody2D* rb : bodies_) {
    b2Body* body = rb->body_;
    if (!body || body->GetType() == b2_staticBody) continue;
    b2Vec2 p = body->GetPosition();
    float a = body->GetAngle();
    Vec3 last = rb->written_;
    // Bodies that did not move, such as sleeping ones, leave their transforms and change stamps
    // alone.
    if (last.x == p.x && last.y == p.y && last.z == a) continue;
    rb->written_ = Vec3{p.x, p.y, a};
    Transform& t = rb->transform();
    float deg = a * kRad2Deg;
    Vec3 cur = t.position();
    Quat r = t.rotation();
    Quat q;
    // An upright transform gets a plain z rotation. A tilted one keeps its x and y angles and just
    // has its z angle replaced; depth is kept in both cases.
    if (std::fabs(r.x) < 1e-6f && std::fabs(r.y) < 1e-6f) {
      q = Quat::angleAxis(deg, Vec3::forward());
    } else {
      Vec3 e = r.eulerAngles();
      q = Quat::euler(e.x, e.y, deg);
    }
    t.setPositionAndRotation({p.x, p.y, cur.z}, q);
  }
  // Stamps are taken after every write, since a parent's write moves its children too.
  for (Rigidbody2D* rb : bodies_)
    if (rb->body_) rb->syncedStamp_ = rb->transform().changeStamp();
}

}  // namespace eng
