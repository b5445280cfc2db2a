// Contact and trigger bookkeeping of the 2D world: pairs are kept sorted by collider ids so
// callbacks go out in the same order on every run.
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/world.h"
#include "engine/physics2d/box2d_glue.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace eng {

using namespace box2d_glue;

namespace {
// Packs both ids into one number with the lower id in the high half, so argument order does not
// matter: ids 7 and 3 give (3 << 32) | 7 either way. Sorting by this key sorts by lower id first,
// then by higher id.
uint64_t keyOf(uint32_t x, uint32_t y) {
  return x < y ? (uint64_t(x) << 32) | y : (uint64_t(y) << 32) | x;
}
bool takesContacts(const GameObject& o) {
  for (const auto& c : o.components())
    if (c && (c->componentType().hooks & kHookContacts2D)) return true;
  return false;
}
}  // namespace

// Zero for a collider without a rigidbody, or whose rigidbody has no Box2D body yet, so it counts
// as standing still in relative velocities.
Vec2 Physics2DWorld::bodyVelocity(const Collider2D& c) const {
  if (Rigidbody2D* rb = c.attached_; rb && rb->body_) {
    b2Vec2 v = rb->body_->GetLinearVelocity();
    return {v.x, v.y};
  }
  return {};
}

// Runs inside the Box2D step, so it just notes the velocities at first touch; dispatch() looks
// them up by key afterwards. The velocities are swapped along with the colliders so that va
// belongs to the lower id, the same order a Pair uses.
void Physics2DWorld::recordBegin(Collider2D* x, Collider2D* y, Vec2 vx, Vec2 vy) {
  if (!x || !y) return;
  if (x->id_ > y->id_) {
    std::swap(x, y);
    std::swap(vx, vy);
  }
  begins_.push_back({keyOf(x->id_, y->id_), vx, vy});
}

// Whether anything on the collider's object, or on its body's, hears of its contacts: a pile of
// plain bodies then costs no pairs, contact points, events or calls. Found once per pass.
bool Physics2DWorld::heard(const Collider2D& c) {
  // collectContacts() raises contactPass_, which makes all cached answers stale at once without
  // visiting the colliders.
  if (c.heardPass_ == contactPass_) return c.heard_;
  Rigidbody2D* rb = c.attached_;
  const bool h = takesContacts(c.gameObject()) || (rb && &rb->gameObject() != &c.gameObject() && takesContacts(rb->gameObject()));
  auto& cache = const_cast<Collider2D&>(c);
  cache.heardPass_ = contactPass_;
  cache.heard_ = h;
  return h;
}

// Binary search, so pairs_ must stay sorted by key and then by trigger flag. A contact pair and a
// trigger pair of the same two colliders are separate entries. The returned reference points into
// the vector and is good only until the next insertion.
Physics2DWorld::Pair& Physics2DWorld::pairFor(Collider2D* x, Collider2D* y, bool trigger) {
  if (x->id_ > y->id_) std::swap(x, y);
  uint64_t key = keyOf(x->id_, y->id_);
  auto less = [](const Pair& p, std::pair<uint64_t, bool> k) {
    return p.key < k.first || (p.key == k.first && p.trigger < k.second);
  };
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), std::pair{key, trigger}, less);
  if (it != pairs_.end() && it->key == key && it->trigger == trigger) return *it;
  return *pairs_.insert(it, Pair{key, trigger, x, y, false, false, 0, 0});
}

// Clears the touching flag on the whole list, then sets it again for pairs Box2D still reports;
// what stays false becomes an Exit in dispatch(). Trigger pairs are cleared here too, so this must
// run before collectTriggers().
void Physics2DWorld::collectContacts() {
  ++contactPass_;
  points_.clear();
  for (Pair& p : pairs_) {
    p.touching = false;
    p.pointCount = 0;
  }
  for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
    // Box2D lists a contact as soon as the bounding boxes overlap; the shapes themselves may still
    // be apart.
    if (!c->IsTouching()) continue;
    b2Fixture* fa = c->GetFixtureA();
    b2Fixture* fb = c->GetFixtureB();
    Collider2D* a = colliderOf(fa);
    Collider2D* b = colliderOf(fb);
    if (!a || !b || a == b) continue;
    if (!heard(*a) && !heard(*b)) continue;
    Pair& p = pairFor(a, b, false);
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    // The manifold normal runs from fixture A to B; points_ store it from p.a to p.b.
    float sign = p.a == a ? 1.0f : -1.0f;
    int n = c->GetManifold()->pointCount;
    if (!p.touching || p.pointCount == 0) p.pointStart = static_cast<uint32_t>(points_.size());
    // Points of several fixture contacts of one pair must stay contiguous.
    if (p.pointCount > 0 && p.pointStart + p.pointCount != points_.size()) {
      // Example: this pair owns points 0-1, another pair added 2-3, and now this pair has a second
      // contact. Points 0-1 are copied to 4-5, pointStart becomes 4 and the new points follow from
      // 6. The old copies stay unused until the next pass clears the list.
      uint32_t start = static_cast<uint32_t>(points_.size());
      for (uint32_t i = 0; i < p.pointCount; ++i) points_.push_back(points_[p.pointStart + i]);
      p.pointStart = start;
    }
    for (int i = 0; i < n; ++i)
      points_.push_back({{wm.points[i].x, wm.points[i].y}, {wm.normal.x * sign, wm.normal.y * sign}, wm.separations[i]});
    p.pointCount += static_cast<uint32_t>(n);
    p.touching = true;
  }
}

namespace {
struct TriggerQuery : b2QueryCallback {
  b2Fixture* self = nullptr;
  std::vector<b2Fixture*>* out = nullptr;
  bool ReportFixture(b2Fixture* f) override {
    if (f != self) out->push_back(f);
    return true;
  }
};
}  // namespace

// Works in two stages: the bounding box query gives candidates, then b2TestOverlap decides on the
// real shapes. A candidate can turn up more than once, which is harmless because pairFor() returns
// the same pair again.
void Physics2DWorld::collectTriggers() {
  std::vector<b2Fixture*>& found = foundFixtures_;
  for (Collider2D* c : colliders_) {
    if (!c->isTrigger_ || c->fixtures_->empty()) continue;
    for (b2Fixture* f : c->fixtures_.get()) {
      found.clear();
      TriggerQuery q;
      q.self = f;
      q.out = &found;
      for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) world_->QueryAABB(&q, f->GetAABB(child));
      for (b2Fixture* g : found) {
        Collider2D* o = colliderOf(g);
        if (!o || o == c || g->GetBody() == f->GetBody()) continue;
        // Two triggers meet once, from the lower id.
        if (o->isTrigger_ && o->id_ < c->id_) continue;
        if (!c->attached_ && !o->attached_) continue;  // nothing moves: no callbacks
        // Sensors do not go through the contact filter's layer test, so the layer matrix has to be
        // asked here.
        if (!layers_.collides(c->gameObject().layer(), o->gameObject().layer())) continue;
        bool overlap = false;
        for (int ca = 0; ca < f->GetShape()->GetChildCount() && !overlap; ++ca)
          for (int cb = 0; cb < g->GetShape()->GetChildCount() && !overlap; ++cb)
            overlap = b2TestOverlap(f->GetShape(), ca, g->GetShape(), cb, f->GetBody()->GetTransform(),
                                    g->GetBody()->GetTransform());
        if (overlap) pairFor(c, o, true).touching = true;
      }
    }
  }
}

// Turns the change since the last step into events: touching but not reported is Enter, touching
// and reported is Stay, reported but no longer touching is Exit. All events are gathered before
// the first callback runs.
void Physics2DWorld::dispatch() {
  events_.clear();
  for (const Pair& p : pairs_) {
    if (p.touching && !p.reported) {
      Vec2 rel = bodyVelocity(*p.b) - bodyVelocity(*p.a);
      if (!p.trigger)
        for (const Begin& b : begins_)
          if (b.key == p.key) {
            // The solver has already changed the bodies by now, so Enter uses the velocities saved
            // at first touch. A ball that landed at -5 and stopped would otherwise report an
            // impact speed of 0.
            rel = b.vb - b.va;
            break;
          }
      events_.push_back({Kind::Enter, p.trigger, Ref<Collider2D>(p.a), Ref<Collider2D>(p.b), p.a->id_, p.b->id_, rel,
                         p.pointStart, p.pointCount});
    } else if (p.touching) {
      if (!heard(*p.a) && !heard(*p.b)) continue;
      events_.push_back({Kind::Stay, p.trigger, Ref<Collider2D>(p.a), Ref<Collider2D>(p.b), p.a->id_, p.b->id_,
                         bodyVelocity(*p.b) - bodyVelocity(*p.a), p.pointStart, p.pointCount});
    } else if (p.reported) {
      events_.push_back({Kind::Exit, p.trigger, Ref<Collider2D>(p.a), Ref<Collider2D>(p.b), p.a->id_, p.b->id_,
                         bodyVelocity(*p.b) - bodyVelocity(*p.a), 0, 0});
    }
  }
  // Erasing keeps the remaining pairs in order, which the search in pairFor() relies on.
  std::erase_if(pairs_, [](const Pair& p) { return !p.touching; });
  // Set before any callback runs, so a collider removed by a callback finds its pairs reported and
  // removeCollider() sends their Exit.
  for (Pair& p : pairs_) p.reported = true;
  // Callbacks may add or remove colliders; events_ is a snapshot and each one re-checks.
  size_t n = events_.size();
  for (size_t i = 0; i < n; ++i) {
    Event e = events_[i];
    deliver(e);
  }
}

void Physics2DWorld::deliver(const Event& e) {
  Collider2D* a = e.a.get();
  Collider2D* b = e.b.get();
  if (!a || !b) return;
  // Enter and Stay need both colliders still registered under the ids in the snapshot; one removed
  // and added again has a new id and is skipped. Exit passes without this test because
  // removeCollider() delivers it after clearing inWorld_.
  if (e.kind != Kind::Exit && (!a->inWorld_ || !b->inWorld_ || a->id_ != e.ida || b->id_ != e.idb)) return;
  deliverTo(*a, *b, e.kind, e.trigger, e.relVel, false, e.pointStart, e.pointCount);
  // Both references are asked again, since callbacks on the first side may have destroyed either
  // collider. The velocity is negated so each side receives other minus self.
  if (e.b.get() && e.a.get()) deliverTo(*b, *a, e.kind, e.trigger, -e.relVel, true, e.pointStart, e.pointCount);
}

void Physics2DWorld::deliverTo(Collider2D& self, Collider2D& other, Kind kind, bool trigger, Vec2 relVel, bool flip,
                               uint32_t pointStart, uint32_t pointCount) {
  if (!heard(self)) return;
  Collision2D local;
  // A callback can remove a collider and so cause another delivery while this one is running. The
  // outermost delivery reuses the shared object; nested ones fill their own, so the outer
  // callback's data is not overwritten.
  Collision2D& col = deliverDepth_ == 0 ? collision_ : local;
  if (!trigger) {
    col.collider = &other;
    col.otherCollider = &self;
    col.rigidbody = other.attached_;
    col.otherRigidbody = self.attached_;
    col.gameObject = &other.gameObject();
    col.transform = &other.transform();
    col.relativeVelocity = relVel;
    col.contacts.clear();
    // Stored normals run from the lower id to the higher; the receiver wants other -> self.
    float sign = flip ? 1.0f : -1.0f;
    for (uint32_t i = 0; i < pointCount && pointStart + i < points_.size(); ++i) {
      ContactPoint2D cp = points_[pointStart + i];
      cp.normal = cp.normal * sign;
      col.contacts.push_back(cp);
    }
  }
  GameObject* objects[2] = {&self.gameObject(), nullptr};
  // A child collider reports to its own object and to the object holding the body. When both are
  // the same object, the second slot stays empty so nothing is called twice.
  if (Rigidbody2D* rb = self.attached_; rb && &rb->gameObject() != objects[0]) objects[1] = &rb->gameObject();
  ++deliverDepth_;
  for (GameObject* obj : objects) {
    if (!obj) continue;
    const auto& comps = obj->components();
    // Indexed, with the size read again each round, because a callback may add components and move
    // the list's storage.
    for (size_t i = 0; i < comps.size(); ++i) {
      Component* c = comps[i].get();
      if (!c || c->isBeingDestroyed() || !(c->componentType().hooks & kHookContacts2D)) continue;
      switch (kind) {
        case Kind::Enter:
          if (trigger) World::safeCall(c, "onTriggerEnter2D", [&] { c->onTriggerEnter2D(other); });
          else World::safeCall(c, "onCollisionEnter2D", [&] { c->onCollisionEnter2D(col); });
          break;
        case Kind::Stay:
          if (trigger) World::safeCall(c, "onTriggerStay2D", [&] { c->onTriggerStay2D(other); });
          else World::safeCall(c, "onCollisionStay2D", [&] { c->onCollisionStay2D(col); });
          break;
        case Kind::Exit:
          if (trigger) World::safeCall(c, "onTriggerExit2D", [&] { c->onTriggerExit2D(other); });
          else World::safeCall(c, "onCollisionExit2D", [&] { c->onCollisionExit2D(col); });
          break;
      }
    }
  }
  --deliverDepth_;
}

}  // namespace eng
