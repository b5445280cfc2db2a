#pragma once
// Moves a content rectangle inside a viewport by dragging (with inertia and an elastic edge),
// by the mouse wheel, or by setting the content's anchored position, which also stops any
// glide. While the component is disabled it takes no drags.
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/ui/pointer_event.h"

namespace eng::ui {

class RectTransform;

class ScrollView : public Component, public PointerHandler {
  ENG_COMPONENT(ScrollView)
 public:
  enum class Movement { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // none: this object's rectangle
  bool horizontal = false;
  bool vertical = true;
  Movement movement = Movement::Elastic;
  float elasticity = 0.1f;         // seconds to settle back inside
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept per second
  float scrollSensitivity = 60;     // canvas units per wheel step
  Event<Vec2> onValueChanged;       // normalised position

  Vec2 velocity() const { return velocity_; }
  void setVelocity(Vec2 v) { velocity_ = v; }
  void stopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }
  // 0..1 per axis: 0 is left / bottom, 1 is right / top.
  Vec2 normalizedPosition();
  void setNormalizedPosition(Vec2 p);

  unsigned uiEventMask() const override { return kUiInitDrag | kUiBeginDrag | kUiDrag | kUiEndDrag | kUiScroll; }
  void onUiInitializePotentialDrag(PointerEventData& e) override;
  void onUiBeginDrag(PointerEventData& e) override;
  void onUiDrag(PointerEventData& e) override;
  void onUiEndDrag(PointerEventData& e) override;
  void onUiScroll(PointerEventData& e) override;
  void onDisable() override;
  void postUpdate() override;

 private:
  RectTransform* view() const;
  struct Bounds2 {
    Vec2 min, max;
  };
  Bounds2 viewBounds() const;
  Bounds2 contentBounds() const;
  // How far the content must move to be back inside, if it were moved by `delta`.
  Vec2 offsetFor(Vec2 delta) const;
  void setContentPosition(Vec2 p);

  Vec2 velocity_{};
  Vec2 pointerStart_{};
  Vec2 contentStart_{};
  Vec2 prevPosition_{};
  Vec2 lastSet_{};
  bool hasLastSet_ = false;
  bool dragging_ = false;
};

}  // namespace eng::ui
