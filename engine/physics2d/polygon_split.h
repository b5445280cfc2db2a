#pragma once
// Splits a simple polygon outline into convex pieces of at most 8 corners.
#include "engine/core/math/vec2.h"

#include <vector>

namespace eng {

// Counter-clockwise convex pieces; an outline that is not a usable polygon gives none.
std::vector<std::vector<Vec2>> splitPolygon(const std::vector<Vec2>& outline);
// Twice the signed area (positive when counter-clockwise).
float signedArea2(const std::vector<Vec2>& pts);

}  // namespace eng
