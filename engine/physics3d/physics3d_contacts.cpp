// Contact and trigger bookkeeping of the 3D world, read from the engine's manifolds after each
// step. Pairs are sorted by collider ids so callbacks go out in the same order on every run.
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics3d_world.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/scene/world.h"
#include "engine/physics3d/bullet_glue.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace eng {

using namespace bullet_glue;

namespace {
// The smaller id goes into the high 32 bits, so the argument order does not matter: keyOf(7, 3)
// and keyOf(3, 7) both give (3 << 32) | 7. Sorting by this key sorts by lower id, then by higher
// id.
uint64_t keyOf(uint32_t x, uint32_t y) { return x < y ? (uint64_t(x) << 32) | y : (uint64_t(y) << 32) | x; }
// Uses the velocity saved in step() before the simulation, because the solver has already changed
// the current one when contacts are read. A collider without a body counts as at rest.
Vec3 preVelocity(const Collider& c) {
  Rigidbody* rb = c.attachedRigidbody();
  return rb ? rb->preStepVelocity() : Vec3{};
}
bool takesContacts(const GameObject& o) {
  for (const auto& c : o.components())
    if (c && (c->componentType().hooks & kHookContacts3D)) return true;
  return false;
}
}  // namespace

// User index 1 marks a body, whose user pointer is the Rigidbody; other objects point straight at
// their Collider. The body's compound is asked even when the body collides through its single
// child directly, since the compound remains its list of colliders.
Collider* Physics3DWorld::colliderAt(const btCollisionObject* o, int childIndex) const {
  if (o->getUserIndex() != 1) return static_cast<Collider*>(o->getUserPointer());
  auto* rb = static_cast<Rigidbody*>(o->getUserPointer());
  btCompoundShape* cs = rb->compound_;
  if (!cs) return nullptr;
  int n = cs->getNumChildShapes();
  if (n == 0) return nullptr;
  // A mesh child reports its triangle rather than its child index; one child needs no index.
  int i = n == 1 || childIndex < 0 || childIndex >= n ? 0 : childIndex;
  return static_cast<Collider*>(cs->getChildShape(i)->getUserPointer());
}

// Whether anything on the collider's object, or on its body's, hears of its contacts: a pile of
// plain bodies then costs no pairs, contact points, events or calls. Found once per pass.
bool Physics3DWorld::heard(const Collider& c) {
  // The answer holds for one value of contactPass_, which collectContacts raises. Collecting,
  // dispatching and delivering in one step therefore share it.
  if (c.heardPass_ == contactPass_) return c.heard_;
  Rigidbody* rb = c.attached_;
  const bool h = takesContacts(c.gameObject()) || (rb && &rb->gameObject() != &c.gameObject() && takesContacts(rb->gameObject()));
  auto& cache = const_cast<Collider&>(c);
  cache.heardPass_ = contactPass_;
  cache.heard_ = h;
  return h;
}

// Finds the pair or inserts it where pairs_ stays sorted, with the lower id as a. An insertion can
// move the vector's elements, so the returned reference holds only until the next call.
Physics3DWorld::Pair& Physics3DWorld::pairFor(Collider* x, Collider* y, bool trigger) {
  if (x->id_ > y->id_) std::swap(x, y);
  uint64_t key = keyOf(x->id_, y->id_);
  auto less = [](const Pair& p, std::pair<uint64_t, bool> k) {
    // The trigger flag is part of the order and of the identity: if a touching pair turns from
    // solid to trigger, the solid entry ends with an exit and a separate trigger entry begins with
    // an enter.
    return p.key < k.first || (p.key == k.first && p.trigger < k.second);
  };
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), std::pair{key, trigger}, less);
  if (it != pairs_.end() && it->key == key && it->trigger == trigger) return *it;
  return *pairs_.insert(it, Pair{key, trigger, x, y, false, false, 0, 0});
}

// Clears the touching marks and rebuilds them from the manifolds, but leaves `reported` as the
// last dispatch set it. The two flags together give dispatch() the kind of event.
void Physics3DWorld::collectContacts() {
  ++contactPass_;
  points_.clear();
  for (Pair& p : pairs_) {
    p.touching = false;
    p.pointCount = 0;
  }
  btCollisionDispatcher& d = *static_cast<btCollisionDispatcher*>(native()->getDispatcher());
  int n = d.getNumManifolds();
  for (int m = 0; m < n; ++m) {
    btPersistentManifold* man = d.getManifoldByIndexInternal(m);
    int count = man->getNumContacts();
    // The engine keeps manifolds for pairs that are merely near each other, so one without points
    // means no touch.
    if (count == 0) continue;
    const btCollisionObject* o0 = man->getBody0();
    const btCollisionObject* o1 = man->getBody1();
    // The points of one manifold are mostly of one collider pair: look it up once for them.
    Collider* last0 = nullptr;
    Collider* last1 = nullptr;
    Pair* lastPair = nullptr;
    bool lastHeard = false;
    for (int i = 0; i < count; ++i) {
      const btManifoldPoint& pt = man->getContactPoint(i);
      Collider* c0 = colliderAt(o0, pt.m_index0);
      Collider* c1 = colliderAt(o1, pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      bool trigger = c0->isTrigger_ || c1->isTrigger_;
      if (trigger && pt.getDistance() >= 0) continue;  // triggers count real overlap only
      // Trigger pairs are looked up again for each point, and they leave last0 and last1 null so
      // that a following point cannot reuse their entry.
      if (trigger || c0 != last0 || c1 != last1) {
        lastHeard = heard(*c0) || heard(*c1);
        lastPair = lastHeard ? &pairFor(c0, c1, trigger) : nullptr;
        last0 = trigger ? nullptr : c0;
        last1 = trigger ? nullptr : c1;
      }
      if (!lastPair) continue;
      Pair& p = *lastPair;
      // The first counted point of this step marks the pair as touching and fixes where its points
      // begin.
      if (!p.touching) {
        p.touching = true;
        p.pointStart = static_cast<uint32_t>(points_.size());
      }
      if (trigger) continue;
      // Keep each pair's points together; a pair split over manifolds is copied to the end.
      if (p.pointCount > 0 && p.pointStart + p.pointCount != points_.size()) {
        // For example, pair A holds points 0 and 1, then B adds point 2. A's next point finds 0 +
        // 2 != 3, so A's two points are copied to 3 and 4, its start becomes 3 and the new point
        // lands at 5. The old copies stay behind, unreferenced.
        uint32_t start = static_cast<uint32_t>(points_.size());
        for (uint32_t k = 0; k < p.pointCount; ++k) points_.push_back(points_[p.pointStart + k]);
        p.pointStart = start;
      }
      // The engine's normal points from body 1 toward body 0; store it toward p.a.
      Vec3 normal = ev(pt.m_normalWorldOnB);
      if (p.a != c0) normal = -normal;
      Vec3 at = (ev(pt.getPositionWorldOnA()) + ev(pt.getPositionWorldOnB())) * 0.5f;
      // The two collider fields stay null here because they depend on the receiver; deliverTo
      // fills them in.
      points_.push_back({at, normal, pt.getDistance(), nullptr, nullptr});
      ++p.pointCount;
    }
  }
}

// Touching and already reported gives Stay, touching alone gives Enter, reported alone gives Exit.
// All events are recorded and pairs_ is brought up to date before the first callback, because
// callbacks may remove colliders and with them pairs.
void Physics3DWorld::dispatch() {
  events_.clear();
  for (const Pair& p : pairs_) {
    if (!p.touching && !p.reported) continue;
    Kind k = p.touching ? (p.reported ? Kind::Stay : Kind::Enter) : Kind::Exit;
    if (k == Kind::Stay && !heard(*p.a) && !heard(*p.b)) continue;
    // The velocity of b as seen from a; deliver() negates it for the other side.
    Vec3 rel = preVelocity(*p.b) - preVelocity(*p.a);
    events_.push_back({k, p.trigger, Ref<Collider>(p.a), Ref<Collider>(p.b), p.a->id_, p.b->id_, rel,
                       k == Kind::Exit ? 0u : p.pointStart, k == Kind::Exit ? 0u : p.pointCount});
  }
  // Ended pairs go once their exit is recorded. The survivors count as reported, so the next step
  // gives them Stay or Exit.
  std::erase_if(pairs_, [](const Pair& p) { return !p.touching; });
  for (Pair& p : pairs_) p.reported = true;
  size_t n = events_.size();
  for (size_t i = 0; i < n; ++i) {
    Event e = events_[i];
    deliver(e);
  }
}

void Physics3DWorld::deliver(const Event& e) {
  Collider* a = e.a.get();
  Collider* b = e.b.get();
  if (!a || !b) return;
  // Enter and Stay need both colliders still in the world under the ids recorded, as a collider
  // that left and came back has a new id. An Exit goes out without this test.
  if (e.kind != Kind::Exit && (!a->inWorld_ || !b->inWorld_ || a->id_ != e.ida || b->id_ != e.idb)) return;
  deliverTo(*a, *b, e.kind, e.trigger, e.relVel, false, e.pointStart, e.pointCount);
  // The references are read again because the callbacks of the first side may have destroyed
  // either collider.
  if (e.a.get() && e.b.get()) deliverTo(*b, *a, e.kind, e.trigger, -e.relVel, true, e.pointStart, e.pointCount);
}

void Physics3DWorld::deliverTo(Collider& self, Collider& other, Kind kind, bool trigger, Vec3 relVel, bool flip,
                               uint32_t start, uint32_t count) {
  if (!heard(self)) return;
  Collision3D local;
  // The outermost delivery reuses collision_ and the storage of its contact list. A delivery
  // nested inside a callback takes the local one, so it cannot overwrite what the outer callback
  // is still reading.
  Collision3D& col = deliverDepth_ == 0 ? collision_ : local;
  if (!trigger) {
    col.collider = &other;
    col.rigidbody = other.attached_;
    col.gameObject = &other.gameObject();
    col.transform = &other.transform();
    col.relativeVelocity = relVel;
    col.contacts.clear();
    // Stored normals point toward the lower id (a); flip for b.
    float sign = flip ? -1.0f : 1.0f;
    for (uint32_t i = 0; i < count && start + i < points_.size(); ++i) {
      ContactPoint cp = points_[start + i];
      cp.normal = cp.normal * sign;
      cp.thisCollider = &self;
      cp.otherCollider = &other;
      col.contacts.push_back(cp);
    }
  }
  GameObject* objects[2] = {&self.gameObject(), nullptr};
  // The body's object is added only when it differs from the collider's, so no component hears the
  // same event twice.
  if (Rigidbody* rb = self.attached_; rb && &rb->gameObject() != objects[0]) objects[1] = &rb->gameObject();
  ++deliverDepth_;
  for (GameObject* obj : objects) {
    if (!obj) continue;
    const auto& comps = obj->components();
    // Goes by index and reads the size each round, since a callback may add components and
    // iterators would not survive that.
    for (size_t i = 0; i < comps.size(); ++i) {
      Component* c = comps[i].get();
      if (!c || c->isBeingDestroyed() || !(c->componentType().hooks & kHookContacts3D)) continue;
      switch (kind) {
        case Kind::Enter:
          if (trigger) World::safeCall(c, "onTriggerEnter", [&] { c->onTriggerEnter(other); });
          else World::safeCall(c, "onCollisionEnter", [&] { c->onCollisionEnter(col); });
          break;
        case Kind::Stay:
          if (trigger) World::safeCall(c, "onTriggerStay", [&] { c->onTriggerStay(other); });
          else World::safeCall(c, "onCollisionStay", [&] { c->onCollisionStay(col); });
          break;
        case Kind::Exit:
          if (trigger) World::safeCall(c, "onTriggerExit", [&] { c->onTriggerExit(other); });
          else World::safeCall(c, "onCollisionExit", [&] { c->onCollisionExit(col); });
          break;
      }
    }
  }
  --deliverDepth_;
}

}  // namespace eng
