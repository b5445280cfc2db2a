#pragma once
// Base of the layout groups: they place (and optionally size) their active children every
// layout pass, overwriting those children's anchors, positions and controlled sizes. Children
// with a LayoutElement that ignores layout are left alone.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/ui_types.h"

#include <vector>

namespace eng::ui {

class RectTransform;

class LayoutGroup : public Component {
 public:
  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Positions and sizes the children inside `self`'s rectangle.
  virtual void arrange(RectTransform& self) = 0;
  // The size the group would like along an axis (0 horizontal, 1 vertical).
  virtual float preferredSize(RectTransform& self, int axis) = 0;

 protected:
  // Active children that take part in layout, kept in scratch storage between passes.
  std::vector<RectTransform*>& collectChildren(RectTransform& self);
  // Puts a child's edge at `pos` from the parent's left (axis 0) or top (axis 1) edge; sets its
  // size along the axis when `setSize`, else keeps its current size.
  static void place(RectTransform& child, int axis, float pos, float size, bool setSize);
  // Fraction of the free space that goes before the children along an axis.
  float alignFraction(int axis) const {
    return axis == 0 ? anchorFractionX(childAlignment) : anchorFractionY(childAlignment);
  }
  float padStart(int axis) const { return axis == 0 ? padding.left : padding.top; }
  float padTotal(int axis) const { return axis == 0 ? padding.horizontal() : padding.vertical(); }

 private:
  Transient<std::vector<RectTransform*>> children_;
};

// What layouts read for one child: its LayoutElement, its own group, its graphic, or (with
// `fallback`) its current size. Negative when nothing has an opinion and there is no fallback.
float preferredSizeOf(RectTransform& rt, int axis, bool fallback = true);
float minSizeOf(RectTransform& rt, int axis);
float flexibleSizeOf(RectTransform& rt, int axis);
bool ignoresLayout(const RectTransform& rt);

}  // namespace eng::ui
