#pragma once
// Draws a polyline as a ribbon: width along the line from a curve (or start/end widths), colour
// from a gradient, world or local points, optional loop, round corners and caps. By default the
// ribbon turns to face the camera; TransformZ keeps it in the object's XY plane.
#include "engine/core/math/animation_curve.h"
#include "engine/core/math/mat4.h"
#include "engine/render/components/gradient.h"
#include "engine/render/components/line_strip.h"
#include "engine/render/components/renderer.h"
#include "engine/render/material.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace eng {

enum class LineAlignment : std::uint8_t { View, TransformZ };

// The viewer strips face: the main camera, else the first camera of the frame.
StripView stripViewFor(const RenderFrame& frame, LineAlignment alignment, Vec3 planeNormal);

class LineRenderer : public Renderer {
  ENG_COMPONENT(LineRenderer)
 public:
  LineRenderer();
  LineRenderer(const LineRenderer& o);

  bool useWorldSpace = true;
  bool loop = false;
  // Width at t = 0..1 along the line's length, times widthMultiplier.
  AnimationCurve widthCurve;
  float widthMultiplier = 0.1f;
  Gradient colorGradient;  // along the length, times `color`
  Color color = Color::white();
  int numCornerVertices = 0;
  int numCapVertices = 0;
  LineAlignment alignment = LineAlignment::View;
  std::shared_ptr<Material> sharedMaterial;  // null: the shared line material
  // The ribbon is rebuilt only when its points, the viewer or the object's transform changed
  // (for many still strokes, as a scratched card keeps). Changes to the width, colour or corner
  // fields are then seen only with the next change of points.
  bool rebuildOnChange = false;

  int positionCount() const { return static_cast<int>(positions_.size()); }
  void setPositionCount(int count);
  void setPosition(int index, Vec3 p);  // out of range: logged, ignored
  Vec3 getPosition(int index) const;
  void setPositions(std::span<const Vec3> points);
  // Room for up to `points` points, so a stroke growing to that length allocates nothing. Set
  // the corner and cap counts first.
  void reservePoints(int points);
  std::span<const Vec3> positions() const { return positions_; }

  void setWidth(float start, float end);
  float startWidth() const { return widthCurve.evaluate(0) * widthMultiplier; }
  float endWidth() const { return widthCurve.evaluate(1) * widthMultiplier; }
  void setColors(Color start, Color end) {
    colorGradient = Gradient::twoColor(start, end);
    ++edits_;
  }

  // The ribbon as last built (world space).
  const Mesh& mesh() const { return mesh_; }
  // Builds the ribbon for a viewer now (collect() does this every frame).
  void rebuild(const StripView& view);

  Bounds worldBounds() const override;
  void collect(RenderFrame& frame) override;

 private:
  Vec3 worldPoint(std::size_t i) const;

  bool unchangedSince(const StripView& view);

  std::vector<Vec3> positions_;
  std::uint64_t edits_ = 1, builtEdits_ = 0;
  StripView builtView_;
  Mat4 builtModel_;
  std::vector<StripPoint> strip_;
  LineStripBuilder builder_;
  Mesh mesh_;
};

}  // namespace eng
