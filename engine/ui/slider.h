#pragma once
// A value between min and max, clamped (and rounded with whole numbers) on every write, so a
// tween that overshoots saturates at max. Pointer presses and drags move the value; the fill
// and handle rectangles follow it.
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/ui/selectable.h"

namespace eng::ui {

class RectTransform;

class Slider : public Selectable {
  ENG_COMPONENT(Slider)
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Event<float> onValueChanged;
  Ref<RectTransform> fillRect;    // stretched from the start to the value
  Ref<RectTransform> handleRect;  // placed at the value
  Direction direction = Direction::LeftToRight;

  float value() const { return value_; }
  void setValue(float v);
  void setValueWithoutNotify(float v);
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void setMinValue(float v);
  void setMaxValue(float v);
  bool wholeNumbers() const { return whole_; }
  void setWholeNumbers(bool on);
  float normalizedValue() const;
  void setNormalizedValue(float t);

  unsigned uiEventMask() const override { return Selectable::uiEventMask() | kUiInitDrag | kUiDrag; }
  void onUiPointerDown(PointerEventData& e) override;
  void onUiInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
  void onUiDrag(PointerEventData& e) override;
  void onEnable() override;

 private:
  float clampValue(float v) const;
  void set(float v, bool notify);
  void updateVisuals();
  void valueFromPointer(const PointerEventData& e);

  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
};

}  // namespace eng::ui
