/*
 * Offers two pure helpers that work on copies of their arguments.
 */
#include "game/services/brask_framework.h"

namespace calmora::BraskFramework {

eng::Vec3 AzzeraAsse(eng::Vec3 v, int axis) {
  switch (axis) {
    case 0: v.x = 0; break;
    case 1: v.y = 0; break;
    case 2: v.z = 0; break;
    default: break;
  }
  return v;
}

// With 0..10 mapped to 0..100, 5 gives 50 and 12 gives 120. min1 and max1 must differ, since their
// difference is the divisor.
float Map(float valore, float min1, float max1, float min2, float max2) {
  return (valore - min1) / (max1 - min1) * (max2 - min2) + min2;
}

}  // namespace calmora::BraskFramework
