#pragma once
// Nearest-hit ray queries that reuse one result buffer, so that the per-frame hit tests of the
// touch components allocate nothing.
#include "engine/core/math/ray.h"
#include "engine/physics2d/raycast_hit2d.h"
#include "engine/physics3d/raycast_hit.h"

#include <cstdint>

namespace calmora {

// The nearest 3D hit within maxDistance on the layers of `mask`; false when nothing is hit.
bool raycastNearest(const eng::Ray& ray, float maxDistance, uint32_t mask, eng::RaycastHit& hit);
// The nearest 2D collider along a ray through 3D space, by depth; empty when none.
eng::RaycastHit2D rayIntersection2D(const eng::Ray& ray, float maxDistance, uint32_t mask);

}  // namespace calmora
