#pragma once
// A ribbon left behind by a moving object. A point is recorded whenever the object has moved
// at least minVertexDistance; points older than `time` seconds (game time) drop off. Width and
// colour follow a point's age: 0 at the head, 1 when it is `time` old.
#include "engine/core/math/animation_curve.h"
#include "engine/render/components/gradient.h"
#include "engine/render/components/line_renderer.h"
#include "engine/render/components/line_strip.h"
#include "engine/render/components/renderer.h"
#include "engine/render/material.h"

#include <memory>
#include <vector>

namespace eng {

class TrailRenderer : public Renderer {
  ENG_COMPONENT(TrailRenderer)
 public:
  TrailRenderer();
  TrailRenderer(const TrailRenderer& o);

  float time = 1.0f;
  float minVertexDistance = 0.05f;
  AnimationCurve widthCurve;  // over age 0..1, times widthMultiplier
  float widthMultiplier = 0.15f;
  Gradient colorGradient;     // over age 0..1, times `color`
  Color color = Color::white();
  bool emitting = true;       // false: no new points; the trail fades away
  int numCornerVertices = 2;
  int numCapVertices = 2;
  LineAlignment alignment = LineAlignment::View;
  std::shared_ptr<Material> sharedMaterial;  // null: the shared line material

  void setWidth(float head, float tail);
  // Grows every buffer once for a trail of up to `points` points (corners and caps included),
  // so the first trail of that length allocates nothing while it flies. Copies keep the room.
  void reserve(int points);
  // Removes every point, e.g. after a teleport.
  void clear() { points_.clear(); }
  // Recorded points, not counting the live head at the object.
  int positionCount() const { return static_cast<int>(points_.size()); }

  // Records or drops points for game time `now` (collect() does this every frame).
  void sample(double now);
  void rebuild(const StripView& view, double now);
  const Mesh& mesh() const { return mesh_; }

  Bounds worldBounds() const override;
  void collect(RenderFrame& frame) override;

 protected:
  void onRendererEnable() override { clear(); }

 private:
  struct Point {
    Vec3 position;
    double time;
  };
  std::vector<Point> points_;
  int reserved_ = 0;
  std::vector<StripPoint> strip_;
  LineStripBuilder builder_;
  Mesh mesh_;
};

}  // namespace eng
