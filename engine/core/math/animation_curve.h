#pragma once
// Curve of cubic Hermite keys (unweighted tangents).
// Between keys k0 and k1 the value is the Hermite spline with slopes k0.outTangent and
// k1.inTangent (value units per time unit). An infinite tangent on either side makes the
// segment a step holding k0.value. Outside the key range the curve wraps by `preWrap` (before
// the first key) and `postWrap` (after the last). An empty curve evaluates to 0, a single key to
// its value. evaluate() never allocates.
#include <cstddef>
#include <vector>

#include "engine/core/math/wrap_mode.h"

namespace eng {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are sorted by time (stable for equal times).
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A line through (t0, v0) and (t1, v1).
  static AnimationCurve linear(float t0, float v0, float t1, float v1);
  // Flat-tangent S curve from (t0, v0) to (t1, v1).
  static AnimationCurve easeInOut(float t0, float v0, float t1, float v1);
  // Constant `value` from t0 to t1.
  static AnimationCurve constant(float t0, float t1, float value);

  float evaluate(float t) const;

  // Inserts a key in time order; returns its index, or -1 if a key already has that exact time.
  int addKey(Keyframe key);
  int addKey(float time, float value) { return addKey(Keyframe{time, value, 0, 0}); }
  // Replaces key `index` (re-sorted); returns the new index, or -1 on a time clash or bad index.
  int moveKey(int index, Keyframe key);
  void removeKey(int index);
  // Sets both tangents of key `index` to the slope between its neighbours (Catmull-Rom);
  // end keys get the slope toward their single neighbour.
  void smoothTangents(int index);
  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  const Keyframe& operator[](int i) const { return keys_[static_cast<size_t>(i)]; }
  // Time of the first and last keys (0 when empty).
  float startTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
  float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  WrapMode preWrap = WrapMode::Clamp;
  WrapMode postWrap = WrapMode::Clamp;

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace eng
