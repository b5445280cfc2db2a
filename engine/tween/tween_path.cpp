/*
 * Turns a start point and waypoints into a Catmull-Rom curve and a table of cumulative lengths
 * sampled evenly in the curve parameter. build must run before the queries mean anything; pointAt
 * then evaluates the curve, and parameterAtDistance inverts the table to give the parameter for a
 * share of the length.
 */
#include "engine/tween/tween_path.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr int kSamplesPerSegment = 16;

// Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the tangents.
Vec3 catmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  float t2 = t * t, t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

}  // namespace

void TweenPath::build(Vec3 start, Vec3 offset) {
  points_.clear();
  points_.reserve(waypoints_.size() + 1);
  points_.push_back(start);
  for (Vec3 w : waypoints_) points_.push_back(w + offset);

  lengths_.clear();
  size_t segments = points_.size() > 1 ? points_.size() - 1 : 0;
  lengths_.reserve(segments * kSamplesPerSegment + 1);
  lengths_.push_back(0);
  if (segments == 0) return;
  // Two waypoints make 2 segments and 32 samples, so the table holds 33 entries with its leading
  // 0.
  int samples = static_cast<int>(segments) * kSamplesPerSegment;
  Vec3 prev = pointAt(0);
  for (int i = 1; i <= samples; ++i) {
    Vec3 p = pointAt(static_cast<float>(i) / static_cast<float>(samples));
    lengths_.push_back(lengths_.back() + distance(prev, p));
    prev = p;
  }
}

Vec3 TweenPath::pointAt(float u) const {
  size_t n = points_.size();
  if (n == 0) return {};
  if (n == 1 || u <= 0) return points_.front();
  if (u >= 1) return points_.back();
  size_t segments = n - 1;
  float f = u * static_cast<float>(segments);
  // With 3 points, u = 0.75 gives f = 1.5: segment 1, halfway. The clamp covers a product that
  // rounds up to the segment count.
  size_t i = std::min(static_cast<size_t>(f), segments - 1);
  float local = f - static_cast<float>(i);
  // Mirrored phantom points at both ends keep the curve's end tangents along the path.
  Vec3 p1 = points_[i], p2 = points_[i + 1];
  Vec3 p0 = i > 0 ? points_[i - 1] : 2.0f * p1 - p2;
  Vec3 p3 = i + 2 < n ? points_[i + 2] : 2.0f * p2 - p1;
  return catmullRom(p0, p1, p2, p3, local);
}

float TweenPath::parameterAtDistance(float s) const {
  float total = totalLength();
  if (total <= 0 || s <= 0) return s <= 0 ? 0.0f : 1.0f;
  if (s >= 1) return 1;
  float d = s * total;
  // For lengths 0, 1, 4 and s = 0.5, d is 2: it lies a third of the way from entry 1 to entry 2,
  // so the result is (1 + 1/3) / 2, about 0.67.
  auto it = std::upper_bound(lengths_.begin(), lengths_.end(), d);
  size_t hi = static_cast<size_t>(it - lengths_.begin());
  if (hi >= lengths_.size()) return 1;
  size_t lo = hi - 1;
  float span = lengths_[hi] - lengths_[lo];
  float f = span > 0 ? (d - lengths_[lo]) / span : 0.0f;
  return (static_cast<float>(lo) + f) / static_cast<float>(lengths_.size() - 1);
}

}  // namespace eng
