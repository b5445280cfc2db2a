#pragma once
// A Catmull-Rom curve through the tween's start and its waypoints, with an arc-length table so
// the mover can travel at constant speed.
#include "engine/core/math/vec3.h"

#include <vector>

namespace eng {

struct PathOptions {
  bool constantSpeed = true;  // false: progress along the curve follows the eased time directly
  float lookAhead = 0;        // > 0: face the point this fraction of the path ahead
  bool local = false;         // waypoints and motion in local space
};

class TweenPath {
 public:
  void setWaypoints(std::vector<Vec3> waypoints) { waypoints_ = std::move(waypoints); }
  const std::vector<Vec3>& waypoints() const { return waypoints_; }
  // Builds the curve from `start` through the waypoints (shifted by `offset`).
  void build(Vec3 start, Vec3 offset);
  // Point at curve parameter u in 0..1 (segments share u equally).
  Vec3 pointAt(float u) const;
  // Curve parameter at the fraction `s` of the path's length.
  float parameterAtDistance(float s) const;
  float totalLength() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
  Vec3 lastPoint() const { return points_.empty() ? Vec3{} : points_.back(); }

  PathOptions options;

 private:
  std::vector<Vec3> waypoints_;
  std::vector<Vec3> points_;    // start, then the waypoints
  std::vector<float> lengths_;  // cumulative length at each sample
};

}  // namespace eng
