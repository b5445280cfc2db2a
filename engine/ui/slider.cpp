/*
 * Every change of value or range passes through set, which clamps, stores, moves the fill and
 * handle by their anchors, and then notifies. Pointer input is turned into a 0..1 position along
 * the track and enters by the same path.
 */
#include "engine/ui/slider.h"

#include "engine/core/math/angles.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {

float Slider::clampValue(float v) const {
  // NaN would pass through the clamp, so it becomes the minimum.
  if (std::isnan(v)) v = min_;
  // std::clamp needs ordered bounds, and min_ may be above max_.
  v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  return whole_ ? std::round(v) : v;
}

void Slider::set(float v, bool notify) {
  v = clampValue(v);
  bool changed = v != value_;
  value_ = v;
  // Runs even for an unchanged value, since the range may have moved: value 5 goes from 0.5 to
  // 0.25 when the maximum rises from 10 to 20. It also precedes the event, so listeners find the
  // rectangles up to date.
  updateVisuals();
  if (changed && notify) onValueChanged.invoke(value_);
}

void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

void Slider::setMinValue(float v) {
  min_ = v;
  set(value_, true);
}
void Slider::setMaxValue(float v) {
  max_ = v;
  set(value_, true);
}
void Slider::setWholeNumbers(bool on) {
  whole_ = on;
  set(value_, true);
}

// An empty range would divide by zero.
float Slider::normalizedValue() const { return max_ != min_ ? inverseLerp(min_, max_, value_) : 0.0f; }
void Slider::setNormalizedValue(float t) { setValue(lerpUnclamped(min_, max_, clamp01(t))); }

void Slider::onEnable() {
  Selectable::onEnable();
  updateVisuals();
}

void Slider::updateVisuals() {
  float t = normalizedValue();
  int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
  bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  if (RectTransform* f = fillRect.get()) {
    Vec2 mn{0, 0}, mx{1, 1};
    // At 0.25 a reversed fill spans 0.75..1, a normal one 0..0.25.
    if (reverse) mn[axis] = 1 - t;
    else mx[axis] = t;
    f->setAnchors(mn, mx);
  }
  if (RectTransform* h = handleRect.get()) {
    Vec2 mn{0, 0}, mx{1, 1};
    // Equal anchors on the value axis pin the handle to a point; across it, it spans the track.
    mn[axis] = mx[axis] = reverse ? 1 - t : t;
    h->setAnchors(mn, mx);
  }
}

void Slider::valueFromPointer(const PointerEventData& e) {
  // The handle's (or fill's) parent is the track the value runs along.
  RectTransform* track = nullptr;
  if (RectTransform* h = handleRect.get()) track = h->parentRect();
  if (!track)
    if (RectTransform* f = fillRect.get()) track = f->parentRect();
  if (!track) track = getComponent<RectTransform>();
  Vec2 local;
  // Without a usable track position the value stays as it was.
  if (!track || !e.toLocal(*track, local)) return;
  Rect r = track->rect();
  int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
  float t = axis == 0 ? inverseLerp(r.xMin(), r.xMax(), local.x) : inverseLerp(r.yMin(), r.yMax(), local.y);
  // Mirrors the position so that the value grows from the reversed side.
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1 - t;
  setNormalizedValue(t);
}

void Slider::onUiPointerDown(PointerEventData& e) {
  // The base records the press first, so the pressed look shows too.
  Selectable::onUiPointerDown(e);
  if (e.button == 0 && isInteractable()) valueFromPointer(e);
}

void Slider::onUiDrag(PointerEventData& e) {
  if (e.button == 0 && isInteractable()) valueFromPointer(e);
}

}  // namespace eng::ui
