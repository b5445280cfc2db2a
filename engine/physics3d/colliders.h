/*
 * Three primitive colliders that store their dimensions in local space and report them through
 * describe(). Each setter saves its value before calling markShapeDirty(), which notifies the
 * world only if the collider is in it; outside the world the new value simply waits in the field.
 * Shape fields that a kind does not use keep the defaults of ShapeDesc3D.
 */
#pragma once
// Box, sphere and capsule colliders.
#include "engine/physics3d/collider.h"

namespace eng {

class BoxCollider : public Collider {
  ENG_COMPONENT(BoxCollider)
 public:
  Vec3 center() const { return center_; }
  void setCenter(Vec3 c) {
    center_ = c;
    markShapeDirty();
  }
  Vec3 size() const { return size_; }
  void setSize(Vec3 s) {
    size_ = s;
    markShapeDirty();
  }
  ShapeDesc3D describe() const override {
    ShapeDesc3D d;
    d.kind = ShapeDesc3D::Kind::Box;
    d.center = center_;
    d.size = size_;
    return d;
  }

 private:
  Vec3 center_;
  Vec3 size_ = Vec3::one();
};

class SphereCollider : public Collider {
  ENG_COMPONENT(SphereCollider)
 public:
  Vec3 center() const { return center_; }
  void setCenter(Vec3 c) {
    center_ = c;
    markShapeDirty();
  }
  float radius() const { return radius_; }
  void setRadius(float r) {
    radius_ = r;
    markShapeDirty();
  }
  ShapeDesc3D describe() const override {
    ShapeDesc3D d;
    d.kind = ShapeDesc3D::Kind::Sphere;
    d.center = center_;
    d.radius = radius_;
    return d;
  }

 private:
  Vec3 center_;
  float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
  ENG_COMPONENT(CapsuleCollider)
 public:
  Vec3 center() const { return center_; }
  void setCenter(Vec3 c) {
    center_ = c;
    markShapeDirty();
  }
  float radius() const { return radius_; }
  void setRadius(float r) {
    radius_ = r;
    markShapeDirty();
  }
  float height() const { return height_; }
  void setHeight(float h) {
    height_ = h;
    markShapeDirty();
  }
  int direction() const { return direction_; }
  void setDirection(int axis) {
    // An axis outside 0 to 2 falls back to Y, so both -1 and 3 become 1.
    direction_ = axis < 0 || axis > 2 ? 1 : axis;
    markShapeDirty();
  }
  // The height includes both caps: the default height 2 with radius 0.5 leaves a straight middle
  // part of 2 - 2 * 0.5 = 1.
  ShapeDesc3D describe() const override {
    ShapeDesc3D d;
    d.kind = ShapeDesc3D::Kind::Capsule;
    d.center = center_;
    d.radius = radius_;
    d.height = height_;
    d.direction = direction_;
    return d;
  }

 private:
  Vec3 center_;
  float radius_ = 0.5f;
  float height_ = 2;
  int direction_ = 1;
};

}  // namespace eng
