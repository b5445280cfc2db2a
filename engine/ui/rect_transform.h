#pragma once
// The rectangle of a UI object inside its parent's rectangle: anchors (fractions of the parent),
// pivot, anchored position (pivot relative to the anchor reference point) and size delta (size
// beyond the anchors' span). Layout writes the object's Transform local x/y, so UI objects have
// real world poses. A move made through the Transform (tweens, 2D bodies, re-parenting) is read
// back into the anchored position.
#include "engine/core/math/rect.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_types.h"

#include <array>

namespace eng::ui {

class RectTransform : public Component {
  ENG_COMPONENT(RectTransform)
 public:
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const;
  Vec2 sizeDelta() const { return sizeDelta_; }
  void setAnchorMin(Vec2 v);
  void setAnchorMax(Vec2 v);
  void setAnchors(Vec2 min, Vec2 max);
  void setPivot(Vec2 v);
  void setAnchoredPosition(Vec2 v);
  void setSizeDelta(Vec2 v);

  // Edges relative to the anchors: lower-left and upper-right corner offsets.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void setOffsetMin(Vec2 v);
  void setOffsetMax(Vec2 v);

  // The rectangle in local space (the pivot is the origin).
  Rect rect() const;
  Vec2 size() const { return rect().size(); }
  // Sets the size along one axis for the current anchors and parent.
  void setSizeWithCurrentAnchors(Axis axis, float size);
  void setSize(Vec2 size);
  // Anchors and pivot together in one common shape.
  void stretchToParent(float inset = 0);
  void setAnchorsAndPivot(Vec2 anchor);  // collapsed anchors with the pivot at the same point

  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vec3, 4> worldCorners() const;
  Vec3 worldCenter() const;
  // The parent's rectangle component, or none for a canvas root or a lone UI object.
  RectTransform* parentRect() const;

  // Writes the Transform's local x/y from the anchored position; with `deep` also every
  // descendant's (their anchors depend on this rectangle).
  void apply(bool deep);

  // Canvases size their root to the screen; other roots use the size delta.
  void setRootSize(bool driven, Vec2 size);
  bool rootDriven() const { return rootDriven_; }

 private:
  void adoptTransformMove() const;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  mutable Vec2 anchoredPosition_{};
  Vec2 sizeDelta_{100, 100};
  Vec2 rootSize_{};
  bool rootDriven_ = false;
  // The local position last written, to spot moves made through the Transform.
  mutable Vec3 written_{};
  mutable bool hasWritten_ = false;
};

// The object's rectangle, added when it has none.
RectTransform& rectOf(GameObject& object);

}  // namespace eng::ui
