#pragma once
// Collider geometry in the collider's own local space, before scaling and placement on a body.
// Colliders describe themselves with these; the world turns them into engine shapes.
#include "engine/core/math/vec2.h"

#include <vector>

namespace eng {

struct Shape2D {
  enum class Kind { Circle, Polygon, Segment };
  Kind kind = Kind::Circle;
  Vec2 center;               // circle
  float radius = 0;          // circle
  std::vector<Vec2> points;  // polygon (convex, 3..8, counter-clockwise) or segment (2)
};

using Shape2DList = std::vector<Shape2D>;

}  // namespace eng
