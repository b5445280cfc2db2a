/*
 * Every move ends in setContentPosition, which clears locked axes, fires onValueChanged and
 * records lastSet_. Drags place the content from positions stored at the drag's start, while wheel
 * steps and glides add to its current position. offsetFor measures how far a position would leave
 * a gap at the view's edge, and the movement mode decides whether that gap is closed at once,
 * softened or ignored. postUpdate springs or glides the content between drags, and during one
 * samples the velocity that the glide after release starts from.
 */
#include "engine/ui/scroll_view.h"

#include "engine/time/time_state.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng::ui {

namespace {
// How far an over-stretched edge shows: it gives less and less the further it is pulled.
float rubber(float over, float viewSize) {
  // Avoids dividing by zero for a collapsed view.
  if (viewSize <= 0) return 0;
  // The result nears viewSize but never reaches it: with a view of 100, a pull of 100 shows about
  // 35, and a pull of 50 about 22. The sign follows `over`.
  return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// Critically damped spring towards `target`. `e` approximates exp(-x), which keeps the step stable
// for long frames, and `velocity` must be kept by the caller between frames. With dt at 0 the
// value stays put.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // True when the step passed the target, so it lands exactly there with zero velocity rather than
  // swinging back.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}
}  // namespace

RectTransform* ScrollView::view() const {
  if (RectTransform* v = viewport.get()) return v;
  return getComponent<RectTransform>();
}

ScrollView::Bounds2 ScrollView::viewBounds() const {
  Rect r = view()->rect();
  return {r.min(), r.max()};
}

// Measured from the world corners in the view's space, so scale and rotation of the content count.
// Content and view must exist; neither is checked here.
ScrollView::Bounds2 ScrollView::contentBounds() const {
  RectTransform* c = content.get();
  const Transform& vt = view()->transform();
  Vec2 mn{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vec2 mx{-mn.x, -mn.y};
  for (const Vec3& w : c->worldCorners()) {
    Vec3 p = vt.inverseTransformPoint(w);
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
  // Content smaller than the view counts as view-sized around its pivot, so it rests at its
  // pivot side instead of drifting.
  Bounds2 v = viewBounds();
  Vec2 size = mx - mn, centre = (mn + mx) * 0.5f, vsize = v.max - v.min, pivot = c->pivot();
  for (int a = 0; a < 2; ++a) {
    float excess = vsize[a] - size[a];
    if (excess > 0) {
      // View 0..100, content 60..100 with pivot 1: the excess is 60, the centre moves from 80 to
      // 50, and the bounds become 0..100. Content at its pivot side thus needs no correction.
      centre[a] -= excess * (pivot[a] - 0.5f);
      size[a] = vsize[a];
    }
  }
  return {centre - size * 0.5f, centre + size * 0.5f};
}

// Locked axes and Unrestricted movement give 0.
Vec2 ScrollView::offsetFor(Vec2 delta) const {
  Vec2 off{};
  if (movement == Movement::Unrestricted) return off;
  Bounds2 v = viewBounds(), c = contentBounds();
  for (int a = 0; a < 2; ++a) {
    if (a == 0 ? !horizontal : !vertical) continue;
    float mn = c.min[a] + delta[a], mx = c.max[a] + delta[a];
    float maxOff = v.max[a] - mx, minOff = v.min[a] - mn;
    // View 0..100 and content -50..120 moved by 60 gives 10..180, a gap of 10 at the low side, so
    // the offset is -10. contentBounds is never smaller than the view, so both sides cannot have a
    // real gap at once. The tolerance keeps rounding noise from starting a correction.
    if (minOff < -0.001f) off[a] = minOff;
    else if (maxOff > 0.001f) off[a] = maxOff;
  }
  return off;
}

void ScrollView::setContentPosition(Vec2 p) {
  RectTransform* c = content.get();
  if (!horizontal) p.x = c->anchoredPosition().x;
  if (!vertical) p.y = c->anchoredPosition().y;
  // Listeners hear of real changes only.
  if (!exactlyEqual(p, c->anchoredPosition())) {
    c->setAnchoredPosition(p);
    onValueChanged.invoke(normalizedPosition());
  }
  // Read back from the content, so postUpdate can tell this write from one made elsewhere.
  lastSet_ = c->anchoredPosition();
  hasLastSet_ = true;
}

Vec2 ScrollView::normalizedPosition() {
  if (!content || !view()) return {};
  Bounds2 v = viewBounds(), c = contentBounds();
  Vec2 out;
  for (int a = 0; a < 2; ++a) {
    float range = (c.max[a] - c.min[a]) - (v.max[a] - v.min[a]);
    // View from 0 to 100 with content -50..120 has a range of 70 and gives 50 / 70, about 0.71.
    // Without room to scroll the result is 0.
    out[a] = range > 1e-4f ? (v.min[a] - c.min[a]) / range : 0.0f;
  }
  return out;
}

void ScrollView::setNormalizedPosition(Vec2 p) {
  if (!content || !view()) return;
  Bounds2 v = viewBounds(), c = contentBounds();
  Vec2 pos = content->anchoredPosition();
  for (int a = 0; a < 2; ++a) {
    float range = (c.max[a] - c.min[a]) - (v.max[a] - v.min[a]);
    // Where the content's low edge has to be; the position then shifts by the difference. `p` is
    // not clamped, so values outside 0..1 go past the edges.
    float want = v.min[a] - p[a] * std::max(range, 0.0f);
    pos[a] += want - c.min[a];
  }
  velocity_ = {};
  setContentPosition(pos);
}

// A press stops a running glide even if no drag follows.
void ScrollView::onUiInitializePotentialDrag(PointerEventData& e) {
  if (e.button == 0) velocity_ = {};
}

void ScrollView::onUiBeginDrag(PointerEventData& e) {
  if (e.button != 0 || !content || !view()) return;
  // If the pointer can't be mapped into the view, dragging_ stays false and onUiDrag ignores the
  // gesture.
  if (!e.toLocal(*view(), pointerStart_)) return;
  contentStart_ = content->anchoredPosition();
  prevPosition_ = contentStart_;
  dragging_ = true;
}

void ScrollView::onUiDrag(PointerEventData& e) {
  if (!dragging_ || e.button != 0 || !content) return;
  Vec2 local;
  if (!e.toLocal(*view(), local)) return;
  // Taken from the drag's start, not the last event, so the edge resistance is not applied again
  // to an already softened position.
  Vec2 pos = contentStart_ + (local - pointerStart_);
  Vec2 off = offsetFor(pos - content->anchoredPosition());
  pos += off;
  if (movement == Movement::Elastic) {
    Bounds2 v = viewBounds();
    // `pos` now sits on the edge; subtracting the softened offset lets it out again by less.
    // Dragged 50 past the edge of a 100 view, it shows about 22 past.
    for (int a = 0; a < 2; ++a)
      if (off[a] != 0) pos[a] -= rubber(off[a], v.max[a] - v.min[a]);
  }
  setContentPosition(pos);
}

void ScrollView::onUiEndDrag(PointerEventData& e) {
  // velocity_ is kept, so the next postUpdate carries on as a glide.
  if (e.button == 0) dragging_ = false;
}

void ScrollView::onUiScroll(PointerEventData& e) {
  if (!content) return;
  Vec2 d = e.scrollDelta;
  d.y = -d.y;  // wheel up shows what is above
  if (vertical && !horizontal) {
    // With one free axis the stronger wheel direction drives it, so a sideways wheel still scrolls
    // a vertical list.
    if (std::fabs(d.x) > std::fabs(d.y)) d.y = d.x;
    d.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::fabs(d.y) > std::fabs(d.x)) d.x = d.y;
    d.y = 0;
  }
  velocity_ = {};
  Vec2 pos = content->anchoredPosition() + d * scrollSensitivity;
  // Elastic content may step past the edge here; postUpdate springs it back.
  if (movement == Movement::Clamped) pos += offsetFor(pos - content->anchoredPosition());
  setContentPosition(pos);
}

void ScrollView::onDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollView::postUpdate() {
  RectTransform* c = content.get();
  if (!c || !view()) return;
  // A position set from outside wins: no glide carries on from before it.
  if (hasLastSet_ && !dragging_ && !exactlyEqual(c->anchoredPosition(), lastSet_)) velocity_ = {};
  float dt = Time::unscaledDeltaTime();
  Vec2 off = offsetFor({});
  Vec2 pos = c->anchoredPosition();
  if (!dragging_ && (off != Vec2{} || velocity_ != Vec2{})) {
    for (int a = 0; a < 2; ++a) {
      // Past an elastic edge the spring replaces inertia on that axis, starting from the current
      // velocity so the turn is smooth.
      if (movement == Movement::Elastic && off[a] != 0) {
        float v = velocity_[a];
        pos[a] = smoothDamp(pos[a], pos[a] + off[a], v, elasticity, dt);
        if (std::fabs(v) < 1) v = 0;
        velocity_[a] = v;
      } else if (inertia) {
        // The power makes the decay independent of frame rate: at 0.135, a speed of 1000 is 135
        // after one second. Below 1 unit per second it is cut to 0 so the glide ends.
        velocity_[a] *= std::pow(decelerationRate, dt);
        if (std::fabs(velocity_[a]) < 1) velocity_[a] = 0;
        pos[a] += velocity_[a] * dt;
      } else {
        velocity_[a] = 0;
      }
    }
    if (movement == Movement::Clamped) pos += offsetFor(pos - c->anchoredPosition());
    setContentPosition(pos);
  }
  if (dragging_ && inertia && dt > 0) {
    Vec2 now = c->anchoredPosition();
    Vec2 v = (now - prevPosition_) / dt;
    // Blends in a share of the newest speed, about a sixth at 60 frames per second, so one jerky
    // frame doesn't set the glide and holding still before release lets it fade.
    velocity_ = velocity_ + (v - velocity_) * std::min(1.0f, dt * 10);
  }
  prevPosition_ = c->anchoredPosition();
  lastSet_ = c->anchoredPosition();
  hasLastSet_ = true;
}

}  // namespace eng::ui
