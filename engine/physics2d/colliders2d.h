#pragma once
// The concrete 2D collider shapes.
#include "engine/physics2d/collider2d.h"

#include <vector>

namespace eng {

class BoxCollider2D : public Collider2D {
  ENG_COMPONENT(BoxCollider2D)
 public:
  Vec2 size() const { return size_; }
  void setSize(Vec2 s) {
    size_ = s;
    markShapeDirty();
  }
  void describe(Shape2DList& out) const override;

 private:
  Vec2 size_ = Vec2::one();
};

class CircleCollider2D : public Collider2D {
  ENG_COMPONENT(CircleCollider2D)
 public:
  float radius() const { return radius_; }
  void setRadius(float r) {
    radius_ = r;
    markShapeDirty();
  }
  void describe(Shape2DList& out) const override;

 private:
  float radius_ = 0.5f;
};

enum class CapsuleDirection2D { Vertical, Horizontal };

// A rounded box: two half circles joined by a box along the direction.
class CapsuleCollider2D : public Collider2D {
  ENG_COMPONENT(CapsuleCollider2D)
 public:
  Vec2 size() const { return size_; }
  void setSize(Vec2 s) {
    size_ = s;
    markShapeDirty();
  }
  CapsuleDirection2D direction() const { return direction_; }
  void setDirection(CapsuleDirection2D d) {
    direction_ = d;
    markShapeDirty();
  }
  void describe(Shape2DList& out) const override;

 private:
  Vec2 size_ = {0.5f, 1.0f};
  CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

// A closed outline, convex or not; concave outlines are split into triangles.
class PolygonCollider2D : public Collider2D {
  ENG_COMPONENT(PolygonCollider2D)
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void setPoints(std::vector<Vec2> p) {
    points_ = std::move(p);
    markShapeDirty();
  }
  void describe(Shape2DList& out) const override;

 private:
  std::vector<Vec2> points_ = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

// An open line of segments, solid from both sides.
class EdgeCollider2D : public Collider2D {
  ENG_COMPONENT(EdgeCollider2D)
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void setPoints(std::vector<Vec2> p) {
    points_ = std::move(p);
    markShapeDirty();
  }
  void describe(Shape2DList& out) const override;

 private:
  std::vector<Vec2> points_ = {{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace eng
