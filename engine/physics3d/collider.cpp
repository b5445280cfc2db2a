#include "engine/physics3d/collider.h"

#include "engine/physics3d/physics3d_world.h"

#include <btBulletDynamicsCommon.h>

namespace eng {

void Collider::onEnable() {
  if (auto* w = Physics3DWorld::current()) w->addCollider(*this);
}

void Collider::onDisable() {
  if (world_) world_->removeCollider(*this);
}

void Collider::onDestroy() {
  if (world_ && inWorld_) world_->removeCollider(*this);
}

void Collider::markShapeDirty() {
  if (world_ && inWorld_) world_->shapeChanged(*this);
}

void Collider::setTrigger(bool t) {
  if (isTrigger_ == t) return;
  isTrigger_ = t;
  // Triggers are objects of their own and solids are part of their body: rebuild.
  markShapeDirty();
}

void Collider::setSharedMaterial(PhysicMaterialRef m) {
  material_ = std::move(m);
  // Solid colliders on a body take the body's values; own objects carry theirs.
  if (object_) {
    object_->setFriction(friction());
    object_->setRestitution(bounciness());
  }
  markShapeDirty();
}

}  // namespace eng
