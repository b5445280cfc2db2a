#pragma once
// Ear clipping of a simple polygon with holes (cut faces, caps, extruded outlines). The rings are
// given one after another in `points`: the outline first, then each hole, `ringStarts` naming
// where each hole begins. Either winding is fine for every ring. Each hole is joined to the
// outline by a bridge to a vertex it can see, then the one ring left is clipped ear by ear;
// vertices on a straight line are dropped rather than left as slivers. The triangles are indices
// into `points`, counter-clockwise (positive area). Returns false when some part could not be
// clipped (a self-crossing ring); what was left is then closed as a fan.
#include "engine/core/math/vec2.h"

#include <cstdint>
#include <span>
#include <vector>

namespace eng {

bool triangulatePolygon(std::span<const Vec2> points, std::span<const std::uint32_t> ringStarts,
                        std::vector<std::uint32_t>& out);

// Twice the signed area of a ring (positive when counter-clockwise).
float ringArea2(std::span<const Vec2> ring);

}  // namespace eng
