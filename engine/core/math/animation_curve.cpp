/*
 * Builds, edits and samples a curve whose keys stay sorted by time. evaluate() first wraps the
 * time into the key range, then finds the surrounding segment by binary search and blends its two
 * keys. That search needs the order, so the constructor sorts and addKey() inserts at the sorted
 * position.
 */
#include "engine/core/math/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/angles.h"

namespace eng {
namespace {

float hermite(const Keyframe& k0, const Keyframe& k1, float t) {
  float dt = k1.time - k0.time;
  if (dt <= 0) return k1.value;
  // A non-finite tangent would spoil the sum below, so the segment holds its first value instead.
  if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
  float s = (t - k0.time) / dt;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  // Tangents are slopes per time unit while s runs 0..1, hence the factor dt. Flat keys (0, 0) and
  // (2, 10) at t = 0.5 give s = 0.25, h01 = 0.15625 and a value of 1.5625.
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

bool byTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), byTime);
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return AnimationCurve({Keyframe{t0, v0, 0, 0}});
  float slope = (v1 - v0) / (t1 - t0);
  return AnimationCurve({Keyframe{t0, v0, slope, slope}, Keyframe{t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::easeInOut(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return AnimationCurve({Keyframe{t0, v0, 0, 0}});
  return AnimationCurve({Keyframe{t0, v0, 0, 0}, Keyframe{t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::constant(float t0, float t1, float value) {
  if (t0 == t1) return AnimationCurve({Keyframe{t0, value, 0, 0}});
  return AnimationCurve({Keyframe{t0, value, 0, 0}, Keyframe{t1, value, 0, 0}});
}

float AnimationCurve::evaluate(float t) const {
  if (keys_.empty()) return 0;
  if (keys_.size() == 1) return keys_.front().value;
  const float start = keys_.front().time, end = keys_.back().time;
  const float len = end - start;
  // NaN fails both range comparisons below, so it is handled here.
  if (std::isnan(t)) return keys_.front().value;
  if (t < start || t > end) {
    WrapMode mode = t < start ? preWrap : postWrap;
    // A zero length, with all keys at one time, would make the wrap divide by zero.
    if (mode == WrapMode::Clamp || len <= 0) return t < start ? keys_.front().value : keys_.back().value;
    // With keys from 1 to 3 and t = 3.5, Loop gives 1.5 and ping-pong gives 2.5.
    t = start + (mode == WrapMode::Loop ? repeat(t - start, len) : pingPong(t - start, len));
  }
  // First key with time > t; the segment is [it - 1, it].
  auto it = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
  // Reached when t equals the last key's time, as no key is later.
  if (it == keys_.end()) return keys_.back().value;
  if (it == keys_.begin()) return keys_.front().value;
  return hermite(*(it - 1), *it, t);
}

int AnimationCurve::addKey(Keyframe key) {
  auto it = std::lower_bound(keys_.begin(), keys_.end(), key, byTime);
  if (it != keys_.end() && it->time == key.time) return -1;
  it = keys_.insert(it, key);
  return static_cast<int>(it - keys_.begin());
}

int AnimationCurve::moveKey(int index, Keyframe key) {
  if (index < 0 || index >= length()) return -1;
  // Clashes are looked for before the erase, so a rejected move leaves the curve untouched.
  for (int i = 0; i < length(); ++i)
    if (i != index && keys_[size_t(i)].time == key.time) return -1;
  keys_.erase(keys_.begin() + index);
  return addKey(key);
}

void AnimationCurve::removeKey(int index) {
  if (index < 0 || index >= length()) return;
  keys_.erase(keys_.begin() + index);
}

void AnimationCurve::smoothTangents(int index) {
  if (index < 0 || index >= length() || length() < 2) return;
  const size_t i = size_t(index);
  // An end key stands in for its own missing neighbour. Neighbours (0, 0) and (4, 8) give a slope
  // of 2.
  const Keyframe& prev = keys_[i == 0 ? i : i - 1];
  const Keyframe& next = keys_[i + 1 < keys_.size() ? i + 1 : i];
  float dt = next.time - prev.time;
  float slope = dt > 0 ? (next.value - prev.value) / dt : 0.0f;
  keys_[i].inTangent = keys_[i].outTangent = slope;
}

}  // namespace eng
