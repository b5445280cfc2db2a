/*
 * Turns each collider's settings into primitive shapes in local space, with the offset already
 * added and scale left to the caller. Sizes and radii are taken as absolute values, so negative
 * input mirrors to the same shape. One collider may append several shapes, and describe() only
 * ever adds to the list.
 */
#include "engine/physics2d/colliders2d.h"

#include "engine/core/log.h"
#include "engine/physics2d/polygon_split.h"

#include <cmath>

namespace eng {

namespace {
Shape2D polygon(std::vector<Vec2> pts) {
  Shape2D s;
  s.kind = Shape2D::Kind::Polygon;
  s.points = std::move(pts);
  return s;
}
Shape2D circle(Vec2 c, float r) {
  Shape2D s;
  s.kind = Shape2D::Kind::Circle;
  s.center = c;
  s.radius = r;
  return s;
}
Shape2D box(Vec2 c, Vec2 half) {
  return polygon({c + Vec2{-half.x, -half.y}, c + Vec2{half.x, -half.y}, c + Vec2{half.x, half.y},
                  c + Vec2{-half.x, half.y}});
}
}  // namespace

void BoxCollider2D::describe(Shape2DList& out) const {
  Vec2 half = {std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f};
  out.push_back(box(offset(), half));
}

void CircleCollider2D::describe(Shape2DList& out) const { out.push_back(circle(offset(), std::fabs(radius_))); }

void CapsuleCollider2D::describe(Shape2DList& out) const {
  bool vertical = direction_ == CapsuleDirection2D::Vertical;
  float along = std::fabs(vertical ? size_.y : size_.x);
  float across = std::fabs(vertical ? size_.x : size_.y);
  float r = across * 0.5f;
  // Half the length of the straight part. The default size 0.5 x 1 gives r = 0.25 and half = 0.25,
  // so the box and end circles span 2 * (0.25 + 0.25) = 1.
  float half = std::max(0.0f, along * 0.5f - r);
  Vec2 axis = vertical ? Vec2::up() : Vec2::right();
  // No straight part is left: a vertical 2 x 1 capsule becomes one circle of radius 1.
  if (half <= 0) {
    out.push_back(circle(offset(), std::max(r, along * 0.5f)));
    return;
  }
  out.push_back(box(offset(), vertical ? Vec2{r, half} : Vec2{half, r}));
  out.push_back(circle(offset() + axis * half, r));
  out.push_back(circle(offset() - axis * half, r));
}

void PolygonCollider2D::describe(Shape2DList& out) const {
  std::vector<Vec2> pts = points_;
  for (Vec2& p : pts) p += offset();
  auto pieces = splitPolygon(pts);
  if (pieces.empty() && !points_.empty())
    log::warn("PolygonCollider2D on '{}': the outline is not a usable polygon", gameObject().name());
  for (auto& piece : pieces) out.push_back(polygon(std::move(piece)));
}

void EdgeCollider2D::describe(Shape2DList& out) const {
  // Writing i + 1 < size() avoids unsigned wrap-around on an empty list; zero or one point yields
  // no segment.
  for (size_t i = 0; i + 1 < points_.size(); ++i) {
    Shape2D s;
    s.kind = Shape2D::Kind::Segment;
    s.points = {points_[i] + offset(), points_[i + 1] + offset()};
    out.push_back(std::move(s));
  }
}

}  // namespace eng
