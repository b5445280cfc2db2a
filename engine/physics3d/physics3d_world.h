#pragma once
// The one 3D physics world of a context; gravity and the layer matrix live for the whole run.
// Stepped at the fixed step after physicsUpdate(); contacts are reported after each step.
#include "engine/core/math/quat.h"
#include "engine/core/math/ray.h"
#include "engine/loop/context.h"
#include "engine/physics2d/layer_matrix.h"
#include "engine/physics3d/collision3d.h"
#include "engine/physics3d/raycast_hit.h"
#include "engine/scene/ref.h"

#include <cstdint>
#include <memory>
#include <vector>

class btDiscreteDynamicsWorld;
class btCollisionObject;
class btRigidBody;
class btCollisionShape;
class btTransform;

namespace eng {

class Collider;
class Rigidbody;
class Joint;
struct ShapeDesc3D;

class Physics3DWorld : public ContextSystem {
 public:
  explicit Physics3DWorld(Context& ctx);
  ~Physics3DWorld() override;

  static Physics3DWorld* current();

  Vec3 gravity() const { return gravity_; }
  void setGravity(Vec3 g);
  const LayerMatrix& layers() const { return layers_; }
  void ignoreLayerCollision(int a, int b, bool ignore = true);
  bool queriesHitTriggers = true;

  void syncTransforms();
  void step(float dt);

  // Sorted by distance; with `closestOnly` at most one hit.
  int raycast(const Ray& ray, float maxDistance, uint32_t mask, bool hitTriggers, bool closestOnly,
              std::vector<RaycastHit>& out);
  // The closest hit, with no heap work once the world has warmed up: games cast every frame.
  bool raycastClosest(const Ray& ray, float maxDistance, uint32_t mask, bool hitTriggers, RaycastHit& hit);
  int overlapSphere(Vec3 center, float radius, uint32_t mask, bool hitTriggers, std::vector<Collider*>& out);

  size_t bodyCount() const { return bodies_.size(); }
  // Dynamic bodies that are awake (moving or about to).
  size_t movingBodyCount() const;
  // Counts colliders joining or leaving the world, so a cached query knows when to ask again.
  uint64_t membershipStamp() const { return membershipStamp_; }
  // Bodies waiting to be rebuilt at the next step.
  size_t pendingRefreshes() const { return refreshBodies_.size(); }
  float fixedDeltaTime() const { return ctx_.time().fixedDeltaTime; }
  btDiscreteDynamicsWorld* native() const;

 private:
  friend class Rigidbody;
  friend class Collider;
  friend class Joint;
  struct Engine;
  struct Pair {
    uint64_t key;
    bool trigger;
    Collider* a;  // lower id
    Collider* b;
    bool touching;
    bool reported;
    uint32_t pointStart, pointCount;
  };
  enum class Kind { Enter, Stay, Exit };
  struct Event {
    Kind kind;
    bool trigger;
    Ref<Collider> a, b;
    uint32_t ida, idb;
    Vec3 relVel;  // b's velocity minus a's
    uint32_t pointStart, pointCount;
  };

  void addBody(Rigidbody& rb);
  void removeBody(Rigidbody& rb);
  void addCollider(Collider& c);
  void removeCollider(Collider& c);
  void shapeChanged(Collider& c);
  void addJoint(Joint& j);
  void removeJoint(Joint& j);
  void bodyChanged(Rigidbody& rb);  // type, mass or shape changed: re-add to the world

  void createBody(Rigidbody& rb);
  void buildCollider(Collider& c);
  void detachCollider(Collider& c);
  btCollisionShape* makeShape(Collider& c, const ShapeDesc3D& d, Vec3 scale, bool dynamic);
  void refreshBody(Rigidbody& rb);
  void moveCenterOfMass(Rigidbody& rb);
  btCollisionShape* directShape(Rigidbody& rb);
  void placeOwnObject(Collider& c);
  void tryCreateJoint(Joint& j);
  void dropJointsOf(Rigidbody& rb);
  void applyDamping(Rigidbody& rb);
  void writeBack();
  void collectContacts();
  void dispatch();
  bool heard(const Collider& c);
  Pair& pairFor(Collider* x, Collider* y, bool trigger);
  void deliver(const Event& e);
  void deliverTo(Collider& self, Collider& other, Kind kind, bool trigger, Vec3 relVel, bool flip, uint32_t start,
                 uint32_t count);
  Collider* colliderAt(const btCollisionObject* o, int childIndex) const;
  bool testHit(Collider& c, const Ray& ray, float maxDistance, RaycastHit& hit);

  Context& ctx_;
  Context::HandlerId handler_ = 0;
  std::unique_ptr<Engine> engine_;
  Vec3 gravity_ = {0, -9.81f, 0};
  LayerMatrix layers_;
  std::vector<Rigidbody*> bodies_;
  std::vector<Collider*> colliders_;
  std::vector<Joint*> joints_;
  std::vector<Rigidbody*> pendingBodies_;
  std::vector<Collider*> dirtyColliders_;
  std::vector<Rigidbody*> refreshBodies_;
  std::vector<Pair> pairs_;
  std::vector<ContactPoint> points_;  // normals point toward p.a
  std::vector<Event> events_;
  std::vector<const btCollisionObject*> candidates_;
  std::vector<RaycastHit> closest_;  // raycastClosest's one hit, kept for its capacity
  Collision3D collision_;
  uint32_t nextColliderId_ = 1;
  uint64_t membershipStamp_ = 0;
  int deliverDepth_ = 0;
  uint64_t contactPass_ = 1;  // counts collectContacts calls, for the colliders' heard_ cache
  bool jointsPending_ = false;
};

}  // namespace eng
