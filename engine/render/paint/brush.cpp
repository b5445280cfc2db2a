/*
 * Turns gradient descriptions into an affine map plus a colour table. The map takes a point to
 * gradient space, where t is the x coordinate for linear brushes and the distance from the origin
 * for radial ones. The table then gives the colour for t, so sampling never searches the stops.
 */
#include "engine/render/paint/brush.h"

#include <algorithm>
#include <vector>

namespace eng::paint {

Brush Brush::linear(Vec2 from, Vec2 to, std::initializer_list<GradientStop> stops) {
  Brush b;
  b.kind_ = Kind::Linear;
  Vec2 d = to - from;
  float len2 = d.sqrMagnitude();
  if (len2 < 1e-12f) d = {1e-6f, 0}, len2 = d.sqrMagnitude();
  // t = dot(p - from, d) / |d|^2; the y output is unused.
  b.toUnit_ = {d.x / len2, 0, d.y / len2, 1, -dot(from, d) / len2, 0};
  b.build(stops);
  return b;
}

Brush Brush::radial(Vec2 center, float rx, float ry, std::initializer_list<GradientStop> stops) {
  Brush b;
  b.kind_ = Kind::Radial;
  float ix = 1.0f / std::max(rx, 1e-6f), iy = 1.0f / std::max(ry, 1e-6f);
  b.toUnit_ = {ix, 0, 0, iy, -center.x * ix, -center.y * iy};
  b.build(stops);
  return b;
}

Brush Brush::mapped(const Affine2& toUser) const {
  Brush b = *this;
  // toUser is applied first, and the colour table is carried over unchanged.
  b.toUnit_ = toUnit_ * toUser;
  return b;
}

void Brush::build(std::initializer_list<GradientStop> list) {
  std::vector<GradientStop> stops(list);
  if (stops.empty()) stops.push_back({0, Color::black()});
  // A stable sort keeps stops with equal t in the order given, which makes a deliberate hard
  // colour edge work.
  std::stable_sort(stops.begin(), stops.end(), [](const GradientStop& a, const GradientStop& b) { return a.t < b.t; });
  solid_ = premultiply(stops.front().color);
  // k only moves forward, as both t and the stops ascend.
  std::size_t k = 0;
  for (int i = 0; i < kLut; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(kLut - 1);
    while (k + 1 < stops.size() && stops[k + 1].t <= t) ++k;
    Premul a = premultiply(stops[k].color);
    if (k + 1 >= stops.size() || t <= stops[k].t) {
      lut_[static_cast<std::size_t>(i)] = t < stops.front().t ? premultiply(stops.front().color) : a;
      continue;
    }
    Premul c = premultiply(stops[k + 1].color);
    float span = stops[k + 1].t - stops[k].t;
    float w = span > 0 ? (t - stops[k].t) / span : 1.0f;
    lut_[static_cast<std::size_t>(i)] = {a.r + (c.r - a.r) * w, a.g + (c.g - a.g) * w, a.b + (c.b - a.b) * w,
                                         a.a + (c.a - a.a) * w};
  }
}

}  // namespace eng::paint
