// Ray casts and sphere overlaps against the 3D world. The broadphase finds candidate objects;
// each collider is then tested on its own, so compound children report themselves and mesh
// hits know their triangle. Every query first syncs transforms moved by code.
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/physics3d_world.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/bullet_glue.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace eng {

using namespace bullet_glue;

namespace {

// Bounds the length of a cast, so an infinite maxDistance still gives a finite end point.
constexpr float kMaxCast = 1e5f;


// The layer number picks a bit of the mask: layer 3 passes mask 8, since (8 >> 3) & 1 is 1.
bool accepts(const Collider* c, uint32_t mask, bool hitTriggers) {
  if (!c || !c->inWorld()) return false;
  if (!hitTriggers && c->isTrigger()) return false;
  return (mask >> c->gameObject().layer()) & 1u;
}

// The engine asks needsCollision about the objects whose boxes the ray meets. Noting the object
// there and answering false gathers candidates without running the engine's own shape tests, so
// addSingleResult has nothing to do.
struct Candidates : btCollisionWorld::RayResultCallback {
  std::vector<const btCollisionObject*>* out = nullptr;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    out->push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return false;  // narrow tests are ours, per collider
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult&, bool) override { return 1; }
};

struct AabbCandidates : btBroadphaseAabbCallback {
  std::vector<const btCollisionObject*>* out = nullptr;
  bool process(const btBroadphaseProxy* proxy) override {
    out->push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
};

struct ClosestOnShape : btCollisionWorld::RayResultCallback {
  btVector3 normal{0, 0, 0};
  bool normalInWorld = true;
  int triangle = -1;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // The fraction shrinks with each accepted hit, so what remains at the end is the nearest one.
    if (r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    // hasHit() tests this pointer, so without it a hit would go unnoticed.
    m_collisionObject = r.m_collisionObject;
    normal = r.m_hitNormalLocal;
    normalInWorld = normalInWorldSpace;
    // Only triangle shapes supply shape info; for others the index stays -1 and testHit skips the
    // texture lookup.
    triangle = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    return r.m_hitFraction;
  }
};

// The part of [0, maxT] where the ray is inside the box.
bool clipToBox(Vec3 o, Vec3 d, float maxT, const btVector3& mn, const btVector3& mx, float& t0, float& t1) {
  // Narrows the range by one pair of box faces per axis. From the origin along +x with maxT 100, a
  // box spanning x 4 to 6 and y, z -1 to 1 gives a = 4 and b = 6 on x. The other axes are parallel
  // and contain the ray, so the result is t0 = 4, t1 = 6.
  t0 = 0;
  t1 = maxT;
  for (int i = 0; i < 3; ++i) {
    float lo = mn[i], hi = mx[i];
    // The ray runs parallel to these faces, so dividing would give infinities or NaN. It is
    // between them along its whole length or not at all.
    if (std::fabs(d[i]) < 1e-12f) {
      if (o[i] < lo || o[i] > hi) return false;
      continue;
    }
    float a = (lo - o[i]) / d[i], b = (hi - o[i]) / d[i];
    // With a negative direction the ray meets the high face first.
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return false;
  }
  return true;
}

}  // namespace

// Tests one collider: finds its world pose, clips the ray to its box, casts over that part and
// fills `hit`. On a miss `hit` is left as it was, which lets raycast() share one RaycastHit among
// its tests.
bool Physics3DWorld::testHit(Collider& c, const Ray& ray, float maxDistance, RaycastHit& hit) {
  const btCollisionShape* shape = c.shape_;
  if (!shape) return false;
  btCollisionObject* obj = c.object_;
  btTransform world;
  // Triggers and colliders without a body have an object of their own. A solid collider on a body
  // has none, and its pose is the body's pose times its place in the compound.
  if (obj) {
    world = obj->getWorldTransform();
  } else if (Rigidbody* rb = c.attached_; rb && rb->body_) {
    obj = rb->body_;
    btCompoundShape* cs = rb->compound_;
    int idx = -1;
    for (int i = 0; i < cs->getNumChildShapes(); ++i)
      if (cs->getChildShape(i) == shape) idx = i;
    if (idx < 0) return false;
    world = rb->body_->getWorldTransform() * cs->getChildTransform(idx);
  } else {
    return false;
  }
  btVector3 mn, mx;
  shape->getAabb(world, mn, mx);
  // The wider box puts both ends of the cast a little outside the shape, so a surface is crossed
  // rather than lying exactly at an end.
  mn -= btVector3(0.01f, 0.01f, 0.01f);
  mx += btVector3(0.01f, 0.01f, 0.01f);
  float t0, t1;
  if (!clipToBox(ray.origin, ray.direction, maxDistance, mn, mx, t0, t1)) return false;
  // Casting only across the box keeps the hit precise on very long rays.
  btTransform from(btQuaternion::getIdentity(), bt(ray.getPoint(t0)));
  btTransform to(btQuaternion::getIdentity(), bt(ray.getPoint(t1)));
  ClosestOnShape cb;
  // The default caster can lose a hit dead on a face centre; the GJK one does not.
  cb.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  btCollisionWorld::rayTestSingle(from, to, obj, shape, world, cb);
  if (!cb.hasHit()) return false;
  // The fraction refers to the clipped cast, not to the whole ray: with t0 = 4, t1 = 6 and a
  // fraction of 0.25 the distance is 4.5.
  float dist = t0 + cb.m_closestHitFraction * (t1 - t0);
  if (dist > maxDistance) return false;
  // Some shapes report the normal in their own space, which the rotation of the pose turns into
  // world space.
  btVector3 n = cb.normalInWorld ? cb.normal : world.getBasis() * cb.normal;
  hit = RaycastHit{};
  hit.distance = dist;
  hit.point = ray.getPoint(dist);
  hit.normal = ev(n).normalized();
  hit.collider = &c;
  hit.rigidbody = c.attached_;
  hit.transform = &c.transform();
  // Texture coordinate from the hit triangle's corners.
  const CollisionMeshRef& mesh = c.describe().mesh;
  const auto& map = c.triangleMap_.get();
  // meshData_ is set only while the shape is built from triangles. It has to be tested because
  // building a hull does not clear the triangle map.
  if (c.meshData_ && mesh && cb.triangle >= 0 && static_cast<size_t>(cb.triangle) < map.size()) {
    // makeShape leaves out unusable triangles, so the engine's numbering can differ from the
    // mesh's. If source triangle 1 was left out, engine triangle 1 is source triangle 2.
    uint32_t src = map[static_cast<size_t>(cb.triangle)];
    hit.triangleIndex = static_cast<int>(src);
    // Corners share one index for position and texture coordinate, so the two lists must be of
    // equal length.
    if (mesh->uvs.size() == mesh->positions.size()) {
      Vec3 scale = c.transform().lossyScale();
      uint32_t ia = mesh->indices[src * 3], ib = mesh->indices[src * 3 + 1], ic = mesh->indices[src * 3 + 2];
      // Scales and places the corners just as the shape was built, so the hit point and the
      // triangle lie in the same plane.
      Vec3 a = ev(world * bt(mesh->positions[ia] * scale));
      Vec3 b = ev(world * bt(mesh->positions[ib] * scale));
      Vec3 e = ev(world * bt(mesh->positions[ic] * scale));
      Vec3 v0 = b - a, v1 = e - a, v2 = hit.point - a;
      // Solves for the weights of the three corners, which add up to 1. For a point halfway from a
      // to b, d20 is d00 / 2 and d21 is d01 / 2, giving v = 0.5, w = 0 and u = 0.5.
      float d00 = dot(v0, v0), d01 = dot(v0, v1), d11 = dot(v1, v1), d20 = dot(v2, v0), d21 = dot(v2, v1);
      float den = d00 * d11 - d01 * d01;
      // A near-zero value means the corners are almost in line, and dividing by it would give
      // useless weights. The texture coordinate then keeps its default.
      if (std::fabs(den) > 1e-20f) {
        float v = (d11 * d20 - d01 * d21) / den;
        float w = (d00 * d21 - d01 * d20) / den;
        float u = 1 - v - w;
        hit.textureCoord = mesh->uvs[ia] * u + mesh->uvs[ib] * v + mesh->uvs[ic] * w;
      }
    }
  }
  return true;
}

int Physics3DWorld::raycast(const Ray& ray, float maxDistance, uint32_t mask, bool hitTriggers, bool closestOnly,
                            std::vector<RaycastHit>& out) {
  out.clear();
  Vec3 o = ray.origin, d = ray.direction;
  // Written as a negated >= so that a NaN distance is refused along with negative ones. The sum of
  // the coordinates is not finite if one of them is not. A zero direction fails the length test.
  if (!(maxDistance >= 0) || d.sqrMagnitude() < 0.5f || !std::isfinite(o.x + o.y + o.z)) return 0;
  syncTransforms();
  float length = std::min(maxDistance, kMaxCast);
  candidates_.clear();
  Candidates cands;
  cands.out = &candidates_;
  native()->rayTest(bt(o), bt(ray.getPoint(length)), cands);
  // Sorting by address serves only to bring duplicates together for unique(). Addresses differ
  // from run to run, so the list of hits gets its own order at the end.
  std::sort(candidates_.begin(), candidates_.end());
  candidates_.erase(std::unique(candidates_.begin(), candidates_.end()), candidates_.end());
  RaycastHit hit;
  auto consider = [&](Collider* c) {
    if (!accepts(c, mask, hitTriggers)) return;
    // In closest mode the best distance so far becomes the limit: once there is a hit at 10, a
    // collider whose box starts at 12 is dropped by clipToBox without a cast.
    float limit = closestOnly && !out.empty() ? out.front().distance : length;
    if (!testHit(*c, ray, limit, hit)) return;
    if (closestOnly) {
      if (out.empty()) out.push_back(hit);
      else if (hit.distance < out.front().distance) out.front() = hit;
    } else {
      out.push_back(hit);
    }
  };
  for (const btCollisionObject* obj : candidates_) {
    if (obj->getUserIndex() == 1) {
      auto* rb = static_cast<Rigidbody*>(obj->getUserPointer());
      btCompoundShape* cs = rb->compound_;
      // A body stands for all its solid colliders, so each child is filtered and tested by itself.
      // Layers and triggers are judged per collider, not per body.
      for (int i = 0; cs && i < cs->getNumChildShapes(); ++i)
        consider(static_cast<Collider*>(cs->getChildShape(i)->getUserPointer()));
    } else {
      consider(static_cast<Collider*>(obj->getUserPointer()));
    }
  }
  // Equal distances are settled by creation order, which does not depend on memory addresses.
  std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->creationOrder() < b.collider->creationOrder();
  });
  return static_cast<int>(out.size());
}

// closest_ is a member so its storage is reused between calls. `hit` is written only on success.
bool Physics3DWorld::raycastClosest(const Ray& ray, float maxDistance, uint32_t mask, bool hitTriggers,
                                    RaycastHit& hit) {
  if (raycast(ray, maxDistance, mask, hitTriggers, true, closest_) == 0) return false;
  hit = closest_.front();
  return true;
}

namespace {
struct SphereContact : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* probe = nullptr;
  Collider* found = nullptr;
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    // The engine also reports points where the shapes are merely close; a positive distance is a
    // gap, not an overlap.
    if (cp.getDistance() > 0) return 0;
    // The probe may come as either side, so the other one is picked by comparing objects.
    const btCollisionObjectWrapper* w = w0->getCollisionObject() == probe ? w1 : w0;
    // For a mesh the wrapper can hold a single triangle, whose shape has no user pointer. Climbing
    // to the parents reaches the shape that buildCollider marked with its Collider.
    for (; w && !found; w = w->m_parent)
      if (void* p = w->getCollisionShape()->getUserPointer()) found = static_cast<Collider*>(p);
    return 0;
  }
};
}  // namespace

int Physics3DWorld::overlapSphere(Vec3 center, float radius, uint32_t mask, bool hitTriggers,
                                  std::vector<Collider*>& out) {
  out.clear();
  // The negated comparison refuses a NaN radius as well as zero and negative ones.
  if (!(radius > 0) || !std::isfinite(radius) || !std::isfinite(center.x + center.y + center.z)) return 0;
  syncTransforms();
  candidates_.clear();
  AabbCandidates cands;
  cands.out = &candidates_;
  btVector3 r(radius, radius, radius);
  // This finds everything near the cube around the sphere, corners included; the pair test below
  // decides on the real overlap.
  native()->getBroadphase()->aabbTest(bt(center) - r, bt(center) + r, cands);
  btSphereShape sphere(radius);
  // The probe lives on the stack and is never added to the world, so it leaves no pairs or
  // contacts behind.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(center)));
  auto testOne = [&](Collider* c) {
    if (!accepts(c, mask, hitTriggers) || !c->shape_) return;
    btCollisionObject* obj = c->object_;
    btCollisionObject single;
    if (!obj) {
      // A compound child is tested alone, placed where the body holds it.
      Rigidbody* rb = c->attached_;
      if (!rb || !rb->body_) return;
      btCompoundShape* cs = rb->compound_;
      for (int i = 0; i < cs->getNumChildShapes(); ++i)
        if (cs->getChildShape(i) == c->shape_.get())
          single.setWorldTransform(rb->body_->getWorldTransform() * cs->getChildTransform(i));
      single.setCollisionShape(c->shape_);
      obj = &single;
    }
    SphereContact cb;
    cb.probe = &probe;
    // The pair test is called directly on two objects, so the mask and trigger rules come from
    // accepts() alone.
    native()->contactPairTest(&probe, obj, cb);
    if (cb.found) out.push_back(c);
  };
  for (const btCollisionObject* obj : candidates_) {
    if (obj->getUserIndex() == 1) {
      auto* rb = static_cast<Rigidbody*>(obj->getUserPointer());
      btCompoundShape* cs = rb->compound_;
      for (int i = 0; cs && i < cs->getNumChildShapes(); ++i)
        testOne(static_cast<Collider*>(cs->getChildShape(i)->getUserPointer()));
    } else {
      testOne(static_cast<Collider*>(obj->getUserPointer()));
    }
  }
  // Puts the result in creation order instead of the address-dependent order of the broadphase,
  // and brings repeated entries together for unique().
  std::sort(out.begin(), out.end(), [](Collider* a, Collider* b) { return a->creationOrder() < b->creationOrder(); });
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return static_cast<int>(out.size());
}

// ---- game-facing calls ----------------------------------------------------------------------

namespace Physics {
namespace {
// Null when there is no current context, so the calls below test it: getters then return a
// default, setters do nothing and queries find nothing.
Physics3DWorld* w() { return Physics3DWorld::current(); }
bool triggers(QueryTriggerInteraction q) {
  if (q == QueryTriggerInteraction::Collide) return true;
  if (q == QueryTriggerInteraction::Ignore) return false;
  // Any other value follows the world's own setting, read at the time of the query.
  return w() ? w()->queriesHitTriggers : true;
}
}  // namespace

Vec3 gravity() { return w() ? w()->gravity() : Vec3{0, -9.81f, 0}; }
void setGravity(Vec3 g) {
  if (auto* p = w()) p->setGravity(g);
}
void ignoreLayerCollision(int a, int b, bool ignore) {
  if (auto* p = w()) p->ignoreLayerCollision(a, b, ignore);
}
bool getIgnoreLayerCollision(int a, int b) { return w() ? !w()->layers().collides(a, b) : false; }
bool queriesHitTriggers() { return w() ? w()->queriesHitTriggers : true; }
void setQueriesHitTriggers(bool hit) {
  if (auto* p = w()) p->queriesHitTriggers = hit;
}
void syncTransforms() {
  if (auto* p = w()) p->syncTransforms();
}

bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t mask, QueryTriggerInteraction q) {
  auto* p = w();
  return p && p->raycastClosest(ray, maxDistance, mask, triggers(q), hit);
}
bool raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, uint32_t mask,
             QueryTriggerInteraction q) {
  return raycast(Ray(origin, direction), hit, maxDistance, mask, q);
}
bool raycast(const Ray& ray, float maxDistance, uint32_t mask, QueryTriggerInteraction q) {
  RaycastHit hit;
  return raycast(ray, hit, maxDistance, mask, q);
}
std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance, uint32_t mask, QueryTriggerInteraction q) {
  std::vector<RaycastHit> out;
  if (auto* p = w()) p->raycast(ray, maxDistance, mask, triggers(q), false, out);
  return out;
}
std::vector<Collider*> overlapSphere(Vec3 center, float radius, uint32_t mask, QueryTriggerInteraction q) {
  std::vector<Collider*> out;
  if (auto* p = w()) p->overlapSphere(center, radius, mask, triggers(q), out);
  return out;
}

}  // namespace Physics
}  // namespace eng
