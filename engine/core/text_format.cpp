/*
 * Converts numbers to text and back through to_chars and from_chars, which ignore the locale.
 * Non-finite values and zero signs are settled around those calls, and the vector and quaternion
 * forms are assembled from formatFixed.
 */
#include "engine/core/text_format.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace eng {
namespace {

template <typename T>
std::string shortest(T v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  // Negative zero also compares equal to 0, so its sign is dropped here.
  if (v == 0) return "0";
  char buf[64];
  T a = std::fabs(v);
  // T stays float for float input; widening to double first would print 0.1f with its extra
  // digits.
  auto fmt = (a >= T(1e-4) && a < T(1e15)) ? std::chars_format::fixed : std::chars_format::scientific;
  auto res = std::to_chars(buf, buf + sizeof buf, v, fmt);
  return std::string(buf, res.ptr);
}

}  // namespace

std::string formatFloat(double v) { return shortest(v); }
std::string formatFloat(float v) { return shortest(v); }

std::string formatRounded(double v, int decimals) {
  if (!std::isfinite(v)) return formatFloat(v);
  if (decimals < 0) decimals = 0;
  if (decimals > 15) decimals = 15;
  double p = std::pow(10.0, decimals);
  double scaled = v * p;
  // Larger products are left unrounded, since doubles near that size have no useful fraction left.
  // For (3.504, 2), 350.4 rounds to 350 and gives 3.5.
  if (std::fabs(scaled) < 9e15) v = std::round(scaled) / p;  // std::round: half away from zero
  return formatFloat(v);
}

std::string formatFixed(double v, int decimals) {
  if (!std::isfinite(v)) return formatFloat(v);
  if (decimals < 0) decimals = 0;
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  std::string s(buf, res.ptr);
  // -0.001 at two places prints as "-0.00", which holds only these characters, so the sign goes;
  // "-0.01" keeps it.
  if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}

std::string formatInt(int64_t v) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

std::string formatUInt(uint64_t v) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

std::string formatVec2(Vec2 v, int d) { return "(" + formatFixed(v.x, d) + ", " + formatFixed(v.y, d) + ")"; }

std::string formatVec3(Vec3 v, int d) {
  return "(" + formatFixed(v.x, d) + ", " + formatFixed(v.y, d) + ", " + formatFixed(v.z, d) + ")";
}

std::string formatVec4(Vec4 v, int d) {
  return "(" + formatFixed(v.x, d) + ", " + formatFixed(v.y, d) + ", " + formatFixed(v.z, d) + ", " +
         formatFixed(v.w, d) + ")";
}

// Prints the raw components in x, y, z, w order, not angles.
std::string formatQuat(Quat q, int d) { return formatVec4(Vec4{q.x, q.y, q.z, q.w}, d); }

std::optional<double> parseDouble(std::string_view s) {
  bool plus = !s.empty() && s.front() == '+';
  if (plus) s.remove_prefix(1);
  // from_chars rejects a leading plus, so one is stripped above. This check then stops "+-5" from
  // being read as -5.
  if (s.empty() || (plus && s.front() == '-')) return std::nullopt;
  double v = 0;
  auto res = std::from_chars(s.data(), s.data() + s.size(), v);
  // Stopping early counts as failure, so "12abc" is rejected, as are values out of range.
  if (res.ec != std::errc() || res.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<int64_t> parseInt(std::string_view s) {
  bool plus = !s.empty() && s.front() == '+';
  if (plus) s.remove_prefix(1);
  if (s.empty() || (plus && s.front() == '-')) return std::nullopt;
  int64_t v = 0;
  auto res = std::from_chars(s.data(), s.data() + s.size(), v);
  // "3.5" fails because parsing stops at the point, and values beyond 64 bits fail through ec.
  if (res.ec != std::errc() || res.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace eng
