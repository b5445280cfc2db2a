/*
 * Stores a polyline and turns it into a ribbon mesh for the render frame. collect() picks the
 * viewer, calls rebuild() to sample width and colour per point and hand them to the strip builder,
 * then queues the mesh as one draw item. Rebuilding is skipped when rebuildOnChange is set and
 * unchangedSince() finds the same points, viewer and transform. The setters raise edits_ to signal
 * a change, so new code that alters positions_ must do the same.
 */
#include "engine/render/components/line_renderer.h"

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"
#include "engine/render/components/camera.h"
#include "engine/render/material_presets.h"
#include "engine/scene/transform.h"

namespace eng {

StripView stripViewFor(const RenderFrame& frame, LineAlignment alignment, Vec3 planeNormal) {
  StripView v;
  v.faceCamera = alignment == LineAlignment::View;
  v.planeNormal = planeNormal;
  if (Camera* main = Camera::main()) {
    RenderCamera rc = main->toRenderCamera();
    v.cameraPosition = rc.position;
    v.cameraForward = rc.forward;
    v.orthographic = rc.orthographic;
  } else if (!frame.cameras.empty()) {
    v.cameraPosition = frame.cameras.front().position;
    v.cameraForward = frame.cameras.front().forward;
    v.orthographic = frame.cameras.front().orthographic;
  }
  // With no camera at all, the defaults of StripView stay in force: perspective, looking along +Z.
  return v;
}

LineRenderer::LineRenderer() : widthCurve(AnimationCurve::constant(0, 1, 1)) { positions_.reserve(8); }

LineRenderer::LineRenderer(const LineRenderer& o)
    : Renderer(o), useWorldSpace(o.useWorldSpace), loop(o.loop), widthCurve(o.widthCurve),
      widthMultiplier(o.widthMultiplier), colorGradient(o.colorGradient), color(o.color),
      numCornerVertices(o.numCornerVertices), numCapVertices(o.numCapVertices), alignment(o.alignment),
      sharedMaterial(o.sharedMaterial), positions_(o.positions_) {}

void LineRenderer::setPositionCount(int count) {
  positions_.resize(static_cast<std::size_t>(std::max(count, 0)));
  ++edits_;
}

void LineRenderer::setPosition(int index, Vec3 p) {
  if (index < 0 || index >= positionCount()) {
    log::warn("LineRenderer: position {} out of range ({} positions)", index, positionCount());
    return;
  }
  positions_[static_cast<std::size_t>(index)] = p;
  ++edits_;
}

Vec3 LineRenderer::getPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {};
  return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::setPositions(std::span<const Vec3> points) {
  positions_.assign(points.begin(), points.end());
  ++edits_;
}

void LineRenderer::reservePoints(int points) {
  const std::size_t n = static_cast<std::size_t>(std::max(points, 0));
  positions_.reserve(n);
  strip_.reserve(n);
  builder_.reserve(n, numCornerVertices, numCapVertices, mesh_);
}

void LineRenderer::setWidth(float start, float end) {
  ++edits_;
  widthCurve = AnimationCurve::linear(0, start, 1, end);
  // Reset so that startWidth() and endWidth() follow the given values, whatever multiplier was set
  // before.
  widthMultiplier = 1;
}

Vec3 LineRenderer::worldPoint(std::size_t i) const {
  return useWorldSpace ? positions_[i] : transform().transformPoint(positions_[i]);
}

void LineRenderer::rebuild(const StripView& view) {
  strip_.clear();
  const std::size_t n = positions_.size();
  float total = 0;
  for (std::size_t i = 1; i < n; ++i) total += (positions_[i] - positions_[i - 1]).length();
  float along = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) along += (positions_[i] - positions_[i - 1]).length();
    // t is the share of the length covered: points at distances 0, 1 and 4 get 0, 0.25 and 1. If
    // all points coincide the length is zero, and t follows the index instead.
    float t = total > 0 ? along / total : (n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f);
    strip_.push_back({worldPoint(i), widthCurve.evaluate(t) * widthMultiplier, colorGradient.evaluate(t) * color});
  }
  builder_.build(strip_, loop, numCornerVertices, numCapVertices, view, mesh_);
}

Bounds LineRenderer::worldBounds() const {
  if (positions_.empty()) return Bounds{transform().position(), {}};
  Vec3 mn = worldPoint(0), mx = mn;
  float w = 0;
  for (std::size_t i = 0; i < positions_.size(); ++i) {
    Vec3 p = worldPoint(i);
    mn = min(mn, p);
    mx = max(mx, p);
  }
  // The widest key stands for the whole line, so keys of 0.5 and 2 with a multiplier of 0.1 expand
  // the box by 0.2.
  for (const Keyframe& k : widthCurve.keys()) w = std::max(w, k.value);
  Bounds b = Bounds::fromMinMax(mn, mx);
  b.expand(std::max(w * widthMultiplier, 0.0f));
  return b;
}

bool LineRenderer::unchangedSince(const StripView& view) {
  const Mat4& model = transform().localToWorldMatrix();
  // World-space points ignore the object's matrix, so it is compared only for local ones.
  // builtEdits_ starts at 0 and edits_ at 1, which makes the first check fail and builds the mesh.
  const bool same = builtEdits_ == edits_ && view.faceCamera == builtView_.faceCamera &&
                    view.cameraPosition == builtView_.cameraPosition && view.cameraForward == builtView_.cameraForward &&
                    view.orthographic == builtView_.orthographic && view.planeNormal == builtView_.planeNormal &&
                    (useWorldSpace || std::memcmp(model.data(), builtModel_.data(), sizeof(float) * 16) == 0);
  // Stored even when something differs, so a caller that gets false must rebuild at once, or the
  // next call would report a stale mesh as current.
  builtEdits_ = edits_;
  builtView_ = view;
  builtModel_ = model;
  return same;
}

void LineRenderer::collect(RenderFrame& frame) {
  const StripView view = stripViewFor(frame, alignment, transform().forward());
  if (!rebuildOnChange || !unchangedSince(view)) rebuild(view);
  if (mesh_.indexCount() == 0) return;
  DrawItem d;
  d.mesh = &mesh_;
  d.material = sharedMaterial ? sharedMaterial.get() : materials::lineDefault().get();
  // The vertices are already in world space; the object's matrix would move them twice.
  d.model = Mat4::identity();
  d.layer = static_cast<std::uint32_t>(gameObject().layer());
  d.sortingLayer = sortingLayer;
  d.sortingOrder = sortingOrder;
  d.creation = static_cast<std::uint32_t>(creationOrder());
  frame.items.push_back(d);
}

}  // namespace eng
