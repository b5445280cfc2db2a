// Ray casts and overlap tests against the 2D world. Every query first syncs transforms moved
// by code, so it sees the scene as it is now.
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics2d/box2d_glue.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace eng {

using namespace box2d_glue;

namespace {

// Caps the ray so that an infinite distance still gives Box2D a finite end point.
constexpr float kMaxCast = 1e5f;


// Shared filter of all queries here: the collider must be registered, pass the trigger setting and
// have its layer bit set in the mask. Layer 3 passes with mask 8, since 8 >> 3 is 1.
bool accepts(const Collider2D* c, uint32_t mask, bool hitTriggers) {
  if (!c || !c->inWorld()) return false;
  if (!hitTriggers && c->isTrigger()) return false;
  return (mask >> c->gameObject().layer()) & 1u;
}

// Gathers hits in whatever order Box2D finds them, which is not by distance. The return value
// steers the cast: -1 ignores the fixture, the fraction shortens the ray to this hit, and 1 goes
// on at full length.
struct CastCollector : b2RayCastCallback {
  uint32_t mask;
  bool hitTriggers;
  bool closest;
  Vec2 origin;
  float length;
  std::vector<RaycastHit2D>* out;
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider2D* c = colliderOf(f);
    if (!accepts(c, mask, hitTriggers)) return -1;
    RaycastHit2D h;
    h.point = {point.x, point.y};
    h.normal = {normal.x, normal.y};
    h.fraction = fraction;
    // The fraction is relative to the capped length, so a hit at 0.25 of a 40 unit ray is 10 units
    // away.
    h.distance = fraction * length;
    h.collider = c;
    h.rigidbody = c->attachedRigidbody();
    h.transform = &c->transform();
    if (closest) {
      if (out->empty()) out->push_back(h);
      else if (h.distance < out->front().distance) out->front() = h;
      // Clipping the ray here lets Box2D skip whatever lies farther away, so a closest cast keeps
      // a single hit and replaces it when a nearer one comes.
      return fraction;
    }
    out->push_back(h);
    return 1;
  }
};

// Collects into the world's own list, so a query in play takes no heap memory.
struct AabbCollector : b2QueryCallback {
  // Clears the list it borrows, so results of an earlier query through the same list are gone once
  // a new collector is made.
  explicit AabbCollector(std::vector<b2Fixture*>& list) : found(list) { found.clear(); }
  std::vector<b2Fixture*>& found;
  bool ReportFixture(b2Fixture* f) override {
    found.push_back(f);
    return true;
  }
};

// Deterministic order for overlaps: lowest z first, then the newest collider.
void sortTopmost(std::vector<Collider2D*>& v) {
  std::sort(v.begin(), v.end(), [](Collider2D* a, Collider2D* b) {
    float za = a->transform().position().z, zb = b->transform().position().z;
    if (za != zb) return za < zb;
    return a->creationOrder() > b->creationOrder();
  });
  // A collider with several matching fixtures was added once for each. Its copies tie on both sort
  // keys and end up side by side, which is what unique needs.
  v.erase(std::unique(v.begin(), v.end()), v.end());
}

// Nearest first, one hit per collider (a collider may be several engine shapes). The order is
// total, so a plain sort (which, unlike a stable one, needs no buffer) gives the same result.
void byDistance(std::vector<RaycastHit2D>& v) {
  std::sort(v.begin(), v.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    if (a.collider != b.collider) return a.collider->creationOrder() < b.collider->creationOrder();
    if (a.point.x != b.point.x) return a.point.x < b.point.x;
    return a.point.y < b.point.y;
  });
  size_t kept = 0;
  for (size_t i = 0; i < v.size(); ++i) {
    bool dup = false;
    // After the sort the first hit of a collider is its nearest, so later ones are dropped. Kept
    // hits are packed to the front in place; kept never passes i, so no unread hit is overwritten.
    for (size_t j = 0; j < kept && !dup; ++j) dup = v[j].collider == v[i].collider;
    if (!dup) v[kept++] = v[i];
  }
  v.resize(kept);
}

}  // namespace

int Physics2DWorld::raycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t mask, bool hitTriggers,
                               std::vector<RaycastHit2D>& out) {
  return cast(origin, direction, distance, mask, hitTriggers, false, out);
}

// Common path of raycast() and raycastAll(); closest chooses between one clipped hit and the full
// list. The out list is cleared first, so it is empty after a rejected call.
int Physics2DWorld::cast(Vec2 origin, Vec2 direction, float distance, uint32_t mask, bool hitTriggers, bool closest,
                         std::vector<RaycastHit2D>& out) {
  out.clear();
  Vec2 dir = direction.normalized();
  // A zero direction has no line to follow. Writing the test as !(distance >= 0) rejects NaN along
  // with negative distances.
  if (dir.sqrMagnitude() == 0 || !(distance >= 0) || !std::isfinite(origin.x) || !std::isfinite(origin.y)) return 0;
  syncTransforms();
  float length = std::min(distance, kMaxCast);
  CastCollector cb;
  cb.mask = mask;
  cb.hitTriggers = hitTriggers;
  cb.closest = closest;
  cb.origin = origin;
  cb.length = length;
  cb.out = &out;
  Vec2 end = origin + dir * length;
  // A zero distance is valid input but gives no segment to cast, so it ends with no hits.
  if (length > 0) world_->RayCast(&cb, {origin.x, origin.y}, {end.x, end.y});
  byDistance(out);
  return static_cast<int>(out.size());
}

// Uses the world's own hit list and returns a copy, so the result stays valid after the next cast.
// No hit gives a default RaycastHit2D.
RaycastHit2D Physics2DWorld::raycast(Vec2 origin, Vec2 direction, float distance, uint32_t mask, bool hitTriggers) {
  cast(origin, direction, distance, mask, hitTriggers, true, hitScratch_);
  return hitScratch_.empty() ? RaycastHit2D{} : hitScratch_.front();
}

// True if the point lies in at least one of the collider's fixtures. Box2D edges have no inside,
// so a collider made of edges does not contain any point.
bool Physics2DWorld::colliderContains(const Collider2D& c, Vec2 p) const {
  for (b2Fixture* f : c.fixtures_.get())
    if (f->TestPoint({p.x, p.y})) return true;
  return false;
}

// Asks the broad phase with a tiny box around the point, then tests the point against each
// candidate's shape, since bounding boxes are larger than the shapes. Edge fixtures fail that
// test, so colliders made of edges are found by the circle query instead.
int Physics2DWorld::overlapPointAll(Vec2 p, uint32_t mask, bool hitTriggers, std::vector<Collider2D*>& out) {
  out.clear();
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return 0;
  syncTransforms();
  AabbCollector q(queryFixtures_);
  b2AABB box;
  box.lowerBound = {p.x - 1e-4f, p.y - 1e-4f};
  box.upperBound = {p.x + 1e-4f, p.y + 1e-4f};
  world_->QueryAABB(&q, box);
  for (b2Fixture* f : q.found) {
    Collider2D* c = colliderOf(f);
    if (accepts(c, mask, hitTriggers) && f->TestPoint({p.x, p.y})) out.push_back(c);
  }
  sortTopmost(out);
  return static_cast<int>(out.size());
}

// Runs the full query into scratch_ and takes the first, so the winner is the one sortTopmost()
// puts in front: lowest z, then newest.
Collider2D* Physics2DWorld::overlapPoint(Vec2 p, uint32_t mask, bool hitTriggers) {
  overlapPointAll(p, mask, hitTriggers, scratch_);
  return scratch_.empty() ? nullptr : scratch_.front();
}

int Physics2DWorld::overlapCircleAll(Vec2 c, float radius, uint32_t mask, bool hitTriggers,
                                     std::vector<Collider2D*>& out) {
  out.clear();
  // The negated comparison also rejects a NaN radius. A radius of zero finds nothing;
  // overlapPointAll() is the call for a single point.
  if (!(radius > 0) || !std::isfinite(radius) || !std::isfinite(c.x) || !std::isfinite(c.y)) return 0;
  syncTransforms();
  AabbCollector q(queryFixtures_);
  b2AABB box;
  box.lowerBound = {c.x - radius, c.y - radius};
  box.upperBound = {c.x + radius, c.y + radius};
  world_->QueryAABB(&q, box);
  b2CircleShape circle;
  circle.m_radius = radius;
  b2Transform at;
  at.Set({c.x, c.y}, 0);
  for (b2Fixture* f : q.found) {
    Collider2D* col = colliderOf(f);
    if (!accepts(col, mask, hitTriggers)) continue;
    for (int i = 0; i < f->GetShape()->GetChildCount(); ++i)
      if (b2TestOverlap(&circle, 0, f->GetShape(), i, at, f->GetBody()->GetTransform())) {
        out.push_back(col);
        break;
      }
  }
  sortTopmost(out);
  return static_cast<int>(out.size());
}

Collider2D* Physics2DWorld::overlapCircle(Vec2 c, float radius, uint32_t mask, bool hitTriggers) {
  overlapCircleAll(c, radius, mask, hitTriggers, scratch_);
  return scratch_.empty() ? nullptr : scratch_.front();
}

// Treats each collider as lying flat in the plane at its own z, finds where the ray crosses that
// plane and tests the crossing point in 2D. It walks all colliders, because the 2D broad phase
// knows nothing about depth.
int Physics2DWorld::rayIntersectionAll(const Ray& ray, float distance, uint32_t mask, std::vector<RaycastHit2D>& out) {
  out.clear();
  if (!(distance >= 0)) return 0;
  syncTransforms();
  for (Collider2D* c : colliders_) {
    if (!accepts(c, mask, queriesHitTriggers) || c->fixtures_->empty()) continue;
    float z = c->transform().position().z;
    // A ray running parallel to the collider planes crosses none of them, and the division below
    // would blow up.
    if (std::fabs(ray.direction.z) < 1e-9f) continue;
    // Ray parameter at the collider's plane: from z -10 with direction z 1 to a collider at z 5
    // gives t = 15. Planes behind the origin give a negative t and are skipped.
    float t = (z - ray.origin.z) / ray.direction.z;
    if (t < 0 || t > distance) continue;
    Vec3 at = ray.getPoint(t);
    if (!colliderContains(*c, at.xy())) continue;
    RaycastHit2D h;
    h.point = at.xy();
    h.normal = {0, 0};
    h.distance = t;
    // No meaningful fraction exists for an infinite or zero distance, so it is 0 then.
    h.fraction = std::isfinite(distance) && distance > 0 ? t / distance : 0;
    h.collider = c;
    h.rigidbody = c->attachedRigidbody();
    h.transform = &c->transform();
    out.push_back(h);
  }
  byDistance(out);
  return static_cast<int>(out.size());
}

// ---- game-facing calls ----------------------------------------------------------------------

namespace Physics2D {
namespace {
// Null when no context is current. The calls below test for that and fall back to a default or an
// empty result.
Physics2DWorld* w() { return Physics2DWorld::current(); }
}  // namespace

// The fallback equals the gravity a new world starts with.
Vec2 gravity() { return w() ? w()->gravity() : Vec2{0, -9.81f}; }
void setGravity(Vec2 g) {
  if (auto* p = w()) p->setGravity(g);
}
void ignoreLayerCollision(int a, int b, bool ignore) {
  if (auto* p = w()) p->ignoreLayerCollision(a, b, ignore);
}
// Layers outside 0..31 count as colliding in the matrix, so they report false here.
bool getIgnoreLayerCollision(int a, int b) { return w() ? !w()->layers().collides(a, b) : false; }
bool queriesHitTriggers() { return w() ? w()->queriesHitTriggers : true; }
void setQueriesHitTriggers(bool hit) {
  if (auto* p = w()) p->queriesHitTriggers = hit;
}
void syncTransforms() {
  if (auto* p = w()) p->syncTransforms();
}

RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance, uint32_t mask) {
  auto* p = w();
  return p ? p->raycast(origin, direction, distance, mask, p->queriesHitTriggers) : RaycastHit2D{};
}
std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t mask) {
  std::vector<RaycastHit2D> out;
  if (auto* p = w()) p->raycastAll(origin, direction, distance, mask, p->queriesHitTriggers, out);
  return out;
}
// Takes the first of the full list, which byDistance() has sorted, so it is the nearest plane
// crossed inside a collider.
RaycastHit2D getRayIntersection(const Ray& ray, float distance, uint32_t mask) {
  std::vector<RaycastHit2D> out;
  if (auto* p = w()) p->rayIntersectionAll(ray, distance, mask, out);
  return out.empty() ? RaycastHit2D{} : out.front();
}
std::vector<RaycastHit2D> getRayIntersectionAll(const Ray& ray, float distance, uint32_t mask) {
  std::vector<RaycastHit2D> out;
  if (auto* p = w()) p->rayIntersectionAll(ray, distance, mask, out);
  return out;
}
Collider2D* overlapPoint(Vec2 point, uint32_t mask) {
  auto* p = w();
  return p ? p->overlapPoint(point, mask, p->queriesHitTriggers) : nullptr;
}
std::vector<Collider2D*> overlapPointAll(Vec2 point, uint32_t mask) {
  std::vector<Collider2D*> out;
  if (auto* p = w()) p->overlapPointAll(point, mask, p->queriesHitTriggers, out);
  return out;
}
Collider2D* overlapCircle(Vec2 center, float radius, uint32_t mask) {
  auto* p = w();
  return p ? p->overlapCircle(center, radius, mask, p->queriesHitTriggers) : nullptr;
}
std::vector<Collider2D*> overlapCircleAll(Vec2 center, float radius, uint32_t mask) {
  std::vector<Collider2D*> out;
  if (auto* p = w()) p->overlapCircleAll(center, radius, mask, p->queriesHitTriggers, out);
  return out;
}

}  // namespace Physics2D
}  // namespace eng
