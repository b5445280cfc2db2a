#pragma once
// The one 2D physics world of a context. Gravity and the layer matrix live here for the whole
// run. Stepped at the fixed step after physicsUpdate(); contacts are reported after each step.
#include "engine/core/math/ray.h"
#include "engine/loop/context.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/layer_matrix.h"
#include "engine/physics2d/raycast_hit2d.h"
#include "engine/scene/ref.h"

#include <cstdint>
#include <memory>
#include <vector>

class b2Body;
class b2World;
class b2Fixture;

namespace eng {

class Collider2D;
class Rigidbody2D;
class Joint2D;

class Physics2DWorld : public ContextSystem {
 public:
  explicit Physics2DWorld(Context& ctx);
  ~Physics2DWorld() override;

  // The current context's world, made on first use; null without a context.
  static Physics2DWorld* current();

  Vec2 gravity() const;
  void setGravity(Vec2 g);
  const LayerMatrix& layers() const { return layers_; }
  void ignoreLayerCollision(int a, int b, bool ignore = true);
  bool queriesHitTriggers = true;

  // Pushes transforms moved by code into the world and builds what was enabled since.
  void syncTransforms();
  // One fixed step: forces, solve, poses back to transforms, contact callbacks.
  void step(float dt);

  RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance, uint32_t mask, bool hitTriggers);
  // Sorted by distance; returns the count.
  int raycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t mask, bool hitTriggers,
                 std::vector<RaycastHit2D>& out);
  // A ray through 3D space meeting each collider in the plane z of its object, nearest first.
  int rayIntersectionAll(const Ray& ray, float distance, uint32_t mask, std::vector<RaycastHit2D>& out);
  // Topmost collider at the point: lowest z, then the newest.
  Collider2D* overlapPoint(Vec2 p, uint32_t mask, bool hitTriggers);
  int overlapPointAll(Vec2 p, uint32_t mask, bool hitTriggers, std::vector<Collider2D*>& out);
  Collider2D* overlapCircle(Vec2 c, float radius, uint32_t mask, bool hitTriggers);
  int overlapCircleAll(Vec2 c, float radius, uint32_t mask, bool hitTriggers, std::vector<Collider2D*>& out);
  bool colliderContains(const Collider2D& c, Vec2 p) const;

  size_t bodyCount() const { return bodies_.size(); }
  // Dynamic bodies that are awake (moving or about to).
  size_t movingBodyCount() const;
  size_t colliderCount() const { return colliders_.size(); }
  b2World* native() const { return world_.get(); }

 private:
  friend class Rigidbody2D;
  friend class Collider2D;
  friend class Joint2D;
  struct Listener;
  struct Pair {
    uint64_t key;
    bool trigger;
    Collider2D* a;  // lower id
    Collider2D* b;
    bool touching;
    bool reported;
    uint32_t pointStart;
    uint32_t pointCount;
  };
  struct Begin {
    uint64_t key;
    Vec2 va, vb;
  };
  enum class Kind { Enter, Stay, Exit };
  struct Event {
    Kind kind;
    bool trigger;
    Ref<Collider2D> a, b;
    uint32_t ida, idb;
    Vec2 relVel;  // b's velocity minus a's
    uint32_t pointStart, pointCount;
  };

  void addBody(Rigidbody2D& rb);
  void removeBody(Rigidbody2D& rb);
  void addCollider(Collider2D& c);
  void removeCollider(Collider2D& c);
  void shapeChanged(Collider2D& c);
  void addJoint(Joint2D& j);
  void removeJoint(Joint2D& j);

  void createBody(Rigidbody2D& rb);
  void buildCollider(Collider2D& c);
  void destroyFixtures(Collider2D& c);
  void tryCreateJoint(Joint2D& j);
  void writeBack();
  void collectContacts();
  void collectTriggers();
  void dispatch();
  bool heard(const Collider2D& c);
  Pair& pairFor(Collider2D* x, Collider2D* y, bool trigger);
  void deliver(const Event& e);
  void deliverTo(Collider2D& self, Collider2D& other, Kind kind, bool trigger, Vec2 relVel, bool flip,
                 uint32_t pointStart, uint32_t pointCount);
  Vec2 bodyVelocity(const Collider2D& c) const;
  void recordBegin(Collider2D* x, Collider2D* y, Vec2 vx, Vec2 vy);
  void markMassDirty(Rigidbody2D* rb);
  int cast(Vec2 origin, Vec2 direction, float distance, uint32_t mask, bool hitTriggers, bool closest,
           std::vector<RaycastHit2D>& out);

  Context& ctx_;
  Context::HandlerId handler_ = 0;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<Listener> listener_;
  b2Body* ground_ = nullptr;
  LayerMatrix layers_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::vector<Joint2D*> joints_;
  std::vector<Rigidbody2D*> pendingBodies_;
  std::vector<Collider2D*> dirtyColliders_;
  std::vector<Rigidbody2D*> massDirty_;
  std::vector<Pair> pairs_;
  std::vector<Begin> begins_;
  std::vector<ContactPoint2D> points_;  // a->b normals, shared by this step's pairs and events
  std::vector<Event> events_;
  std::vector<Collider2D*> scratch_;
  std::vector<b2Fixture*> foundFixtures_;
  std::vector<b2Fixture*> queryFixtures_;  // the queries' own, apart from the step's
  std::vector<RaycastHit2D> hitScratch_;
  Collision2D collision_;
  uint32_t nextColliderId_ = 1;
  int deliverDepth_ = 0;
  uint64_t contactPass_ = 1;  // counts collectContacts calls, for the colliders' heard_ cache
  bool jointsPending_ = false;
};

}  // namespace eng
