/*
 * Defines 3D and 2D rays whose constructors store a unit direction, so the distance given to
 * getPoint is in world units.
 */
#pragma once
#include "engine/core/math/vec2.h"
#include "engine/core/math/vec3.h"

namespace eng {

// A half-line. The direction is normalised on construction.
struct Ray {
  Vec3 origin;
  Vec3 direction = Vec3::forward();

  constexpr Ray() = default;
  // A near-zero dir normalises to zero, and getPoint then returns the origin for every distance.
  Ray(Vec3 o, Vec3 dir) : origin(o), direction(dir.normalized()) {}
  Vec3 getPoint(float distance) const { return origin + direction * distance; }
};

struct Ray2D {
  Vec2 origin;
  Vec2 direction = Vec2::right();

  constexpr Ray2D() = default;
  Ray2D(Vec2 o, Vec2 dir) : origin(o), direction(dir.normalized()) {}
  Vec2 getPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace eng
