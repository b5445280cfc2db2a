#pragma once
// Culture-invariant number text: '.' as the decimal point, no digit grouping, '-' for
// negatives, never a locale. Decided forms:
//   formatFloat      shortest text that reads back to the same value: 3.5 -> "3.5", 0.1 -> "0.1",
//                    2 -> "2", -0 -> "0". Fixed notation for 1e-4 <= |v| < 1e15, otherwise the
//                    shortest scientific form ("1e+20", "1e-05"). NaN -> "NaN",
//                    infinities -> "Infinity" / "-Infinity". The float overload is shortest for
//                    the float value (0.1f -> "0.1").
//   formatRounded    round half away from zero to `decimals` places, then formatFloat:
//                    (3.504, 2) -> "3.5", (2.5, 0) -> "3", (-1.005, 1) -> "-1".
//   formatVec2/3/4   "(x, y, z)" with a fixed number of decimals (2 by default):
//                    (0.12, 0.5, 0) -> "(0.12, 0.50, 0.00)". A component that rounds to zero
//                    prints without a sign ("0.00", never "-0.00").
//   formatInt        decimal digits.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math/quat.h"
#include "engine/core/math/vec2.h"
#include "engine/core/math/vec3.h"
#include "engine/core/math/vec4.h"

namespace eng {

std::string formatFloat(double v);
std::string formatFloat(float v);
std::string formatRounded(double v, int decimals);
// Fixed decimals ("3.50" for (3.5, 2)); zero never carries a sign.
std::string formatFixed(double v, int decimals);
std::string formatInt(int64_t v);
std::string formatUInt(uint64_t v);
std::string formatVec2(Vec2 v, int decimals = 2);
std::string formatVec3(Vec3 v, int decimals = 2);
std::string formatVec4(Vec4 v, int decimals = 2);
std::string formatQuat(Quat q, int decimals = 5);

// Culture-invariant parsing of a whole string (no surrounding spaces); nullopt on any error.
std::optional<double> parseDouble(std::string_view text);
std::optional<int64_t> parseInt(std::string_view text);

}  // namespace eng
