#include "engine/physics2d/collider2d.h"

#include "engine/physics2d/physics2d_world.h"

#include <box2d/box2d.h>

#include <cmath>

namespace eng {

void Collider2D::onEnable() {
  if (auto* w = Physics2DWorld::current()) w->addCollider(*this);
}

void Collider2D::onDisable() {
  if (world_) world_->removeCollider(*this);
}

void Collider2D::onDestroy() {
  if (world_ && inWorld_) world_->removeCollider(*this);
}

void Collider2D::markShapeDirty() {
  if (world_ && inWorld_) world_->shapeChanged(*this);
}

void Collider2D::setTrigger(bool t) {
  if (isTrigger_ == t) return;
  isTrigger_ = t;
  // The sensor flag changes in place; the engine filters the new pairs at the next step.
  for (b2Fixture* f : fixtures_.get()) {
    f->SetSensor(t);
    f->Refilter();
  }
}

void Collider2D::setSharedMaterial(PhysicsMaterial2DRef m) {
  material_ = std::move(m);
  for (b2Fixture* f : fixtures_.get()) {
    f->SetFriction(friction());
    f->SetRestitution(bounciness());
  }
  // Running contacts keep their mixed values; refilter so they are remade.
  for (b2Fixture* f : fixtures_.get()) f->Refilter();
}

void Collider2D::setDensity(float d) {
  if (!(d >= 0) || !std::isfinite(d)) return;
  density_ = d;
  markShapeDirty();
}

bool Collider2D::overlapPoint(Vec2 worldPoint) const {
  if (!world_ || !inWorld_) return false;
  world_->syncTransforms();
  return world_->colliderContains(*this, worldPoint);
}

}  // namespace eng
