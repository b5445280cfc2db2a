#pragma once
// Frame times are summed from floats, so 30 frames of 1/60 s can land a hair under 0.5 s.
// A wait counts as reached within a tolerance far below any frame time.
#include <algorithm>

namespace eng {

inline double timeTolerance(double span) { return 1e-5 * std::max(1.0, span); }
inline bool reached(double now, double target, double span) { return now >= target - timeTolerance(span); }

}  // namespace eng
