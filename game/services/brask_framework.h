#pragma once
// Small vector and scale helpers shared by physics toys.
#include "engine/core/math/vec3.h"

namespace eng {
class Transform;
}

namespace calmora::BraskFramework {

// The vector with one axis zeroed: 0 = x, 1 = y, 2 = z; any other value leaves it unchanged.
eng::Vec3 AzzeraAsse(eng::Vec3 vector3, int asseDaEscludere);
// Linear re-mapping without clamping.
float Map(float valore, float min1, float max1, float min2, float max2);

}  // namespace calmora::BraskFramework
