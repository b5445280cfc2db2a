/*
 * Records where the object has been and turns those positions into a ribbon mesh on every frame.
 * collect() runs sample(), which drops expired points and may append the current position, then
 * rebuild(), which turns each point's age into width and colour and passes the strip to the
 * builder. Both get the same time, so the ages match the points that survived. Points stay in
 * recording order, oldest first, and the expiry loop depends on that.
 */
#include "engine/render/components/trail_renderer.h"

#include <algorithm>

#include "engine/loop/context.h"
#include "engine/render/material_presets.h"
#include "engine/scene/transform.h"

namespace eng {

TrailRenderer::TrailRenderer() : widthCurve(AnimationCurve::linear(0, 1, 1, 0)) {
  colorGradient = Gradient({{0, Color::white()}, {1, Color::white()}}, {{0, 1}, {1, 0}});
  points_.reserve(64);
}

// Settings are copied but recorded points are not, so a copy starts without a trail. Room must be
// reserved again because the buffers themselves are not copied.
TrailRenderer::TrailRenderer(const TrailRenderer& o)
    : Renderer(o), time(o.time), minVertexDistance(o.minVertexDistance), widthCurve(o.widthCurve),
      widthMultiplier(o.widthMultiplier), colorGradient(o.colorGradient), color(o.color), emitting(o.emitting),
      numCornerVertices(o.numCornerVertices), numCapVertices(o.numCapVertices), alignment(o.alignment),
      sharedMaterial(o.sharedMaterial) {
  points_.reserve(64);
  if (o.reserved_ > 0) reserve(o.reserved_);
}

void TrailRenderer::setWidth(float head, float tail) {
  widthCurve = AnimationCurve::linear(0, head, 1, tail);
  widthMultiplier = 1;
}

void TrailRenderer::sample(double now) {
  const float life = std::max(time, 1e-4f);
  // Expired points form a prefix, so one erase removes them all. With time 1 and now 5, points
  // stamped 3.5 and 3.9 go and 4.2 stays.
  std::size_t drop = 0;
  while (drop < points_.size() && now - points_[drop].time > life) ++drop;
  if (drop > 0) points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(drop));
  // Expiry comes before this return, so a trail that stopped emitting still shortens.
  if (!emitting) return;
  Vec3 head = transform().position();
  const float minD = std::max(minVertexDistance, 0.0f);
  // A hair of slack so a step of exactly the minimum distance is not lost to rounding.
  if (points_.empty() || (head - points_.back().position).sqrMagnitude() >= minD * minD * 0.9999f)
    points_.push_back({head, now});
}

void TrailRenderer::rebuild(const StripView& view, double now) {
  strip_.clear();
  const float life = std::max(time, 1e-4f);
  auto add = [&](Vec3 p, double at) {
    // With a life of 2, a point stamped 9.5 has age 0.25 at time 10.
    float age = std::clamp(static_cast<float>((now - at) / life), 0.0f, 1.0f);
    strip_.push_back({p, widthCurve.evaluate(age) * widthMultiplier, colorGradient.evaluate(age) * color});
  };
  for (const Point& p : points_) add(p.position, p.time);
  // Joins the ribbon to the object between recorded points; once emitting stops, the ribbon is
  // left behind.
  if (emitting && !points_.empty()) add(transform().position(), now);
  builder_.build(strip_, false, numCornerVertices, numCapVertices, view, mesh_);
}

// Set the corner and cap counts first, since the builder's room is based on their current values.
void TrailRenderer::reserve(int points) {
  const std::size_t n = static_cast<std::size_t>(std::clamp(points, 0, 4096));
  reserved_ = static_cast<int>(n);
  points_.reserve(n + 1);
  strip_.reserve(n + 1);  // the live head at the object comes on top of the points
  builder_.reserve(n + 1, numCornerVertices, numCapVertices, mesh_);
}

Bounds TrailRenderer::worldBounds() const {
  Vec3 head = transform().position();
  Vec3 mn = head, mx = head;
  for (const Point& p : points_) {
    mn = min(mn, p.position);
    mx = max(mx, p.position);
  }
  Bounds b = Bounds::fromMinMax(mn, mx);
  float w = 0;
  for (const Keyframe& k : widthCurve.keys()) w = std::max(w, k.value);
  b.expand(std::max(w * widthMultiplier, 0.0f));
  return b;
}

void TrailRenderer::collect(RenderFrame& frame) {
  Context* ctx = Context::current();
  const double now = ctx ? ctx->time().time : 0.0;
  sample(now);
  rebuild(stripViewFor(frame, alignment, transform().forward()), now);
  if (mesh_.indexCount() == 0) return;
  DrawItem d;
  // The item holds a plain pointer, so this component must outlive the frame's use of it.
  d.mesh = &mesh_;
  d.material = sharedMaterial ? sharedMaterial.get() : materials::lineDefault().get();
  // Points are already in world space.
  d.model = Mat4::identity();
  d.layer = static_cast<std::uint32_t>(gameObject().layer());
  d.sortingLayer = sortingLayer;
  d.sortingOrder = sortingOrder;
  d.creation = static_cast<std::uint32_t>(creationOrder());
  frame.items.push_back(d);
}

}  // namespace eng
