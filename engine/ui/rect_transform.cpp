/*
 * Derives a UI rectangle from its parent's size, its anchors and its size delta, and keeps the
 * object's Transform in step with it. Setters change the stored values and then call apply, which
 * writes the local position and, for changes that can affect size, goes on through the
 * descendants. Moves made directly on the Transform are detected against the last written position
 * and folded into the anchored position before it is used.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace eng::ui {

RectTransform& rectOf(GameObject& object) {
  if (auto* rt = object.getComponent<RectTransform>()) return *rt;
  return object.addComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
  Transform* p = transform().parent();
  return p ? p->gameObject().getComponent<RectTransform>() : nullptr;
}

// If x was last written as 50 and is now 60, the anchored position gains 10. Before the first
// apply there is no position to compare with, so nothing is adopted. Depth changes are ignored.
void RectTransform::adoptTransformMove() const {
  if (!hasWritten_) return;
  Vec3 lp = transform().localPosition();
  if (lp.x == written_.x && lp.y == written_.y) return;
  anchoredPosition_ += Vec2{lp.x - written_.x, lp.y - written_.y};
  written_ = lp;
}

Vec2 RectTransform::anchoredPosition() const {
  adoptTransformMove();
  return anchoredPosition_;
}

// Computed afresh up the chain of parents. With a parent 400 wide, anchors 0.25 to 0.75 and a size
// delta of 20, the width is 200 + 20 = 220, and a centred pivot puts x at -110.
Rect RectTransform::rect() const {
  Vec2 size;
  if (const RectTransform* p = parentRect()) {
    Vec2 ps = p->rect().size();
    size = (anchorMax_ - anchorMin_) * ps + sizeDelta_;
  } else {
    size = rootDriven_ ? rootSize_ : sizeDelta_;
  }
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::apply(bool deep) {
  adoptTransformMove();
  if (const RectTransform* p = parentRect()) {
    Rect pr = p->rect();
    Vec2 refMin = pr.min() + pr.size() * anchorMin_;
    Vec2 refMax = pr.min() + pr.size() * anchorMax_;
    Vec2 pos = refMin + (refMax - refMin) * pivot_ + anchoredPosition_;
    Vec3 lp = transform().localPosition();
    if (lp.x != pos.x || lp.y != pos.y) {
      lp.x = pos.x;
      lp.y = pos.y;
      transform().setLocalPosition(lp);  // only on change: a write wakes physics and stamps
    }
    written_ = lp;
  } else {
    // Without a parent rectangle the Transform is left where it is and its position only becomes
    // the baseline for spotting later moves.
    written_ = transform().localPosition();
  }
  hasWritten_ = true;
  if (!deep) return;
  for (Transform* c : transform().children())
    if (auto* rt = c->gameObject().getComponent<RectTransform>()) rt->apply(true);
}

void RectTransform::setAnchorMin(Vec2 v) {
  anchorMin_ = v;
  apply(true);
}
void RectTransform::setAnchorMax(Vec2 v) {
  anchorMax_ = v;
  apply(true);
}
void RectTransform::setAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  apply(true);
}
void RectTransform::setPivot(Vec2 v) {
  adoptTransformMove();
  pivot_ = v;
  apply(true);
}
void RectTransform::setAnchoredPosition(Vec2 v) {
  adoptTransformMove();
  anchoredPosition_ = v;
  // Moving does not change this rectangle's size, and children are placed relative to it, so
  // descendants need no update.
  apply(false);
}
void RectTransform::setSizeDelta(Vec2 v) {
  // An unchanged value is skipped only once a position has been written, so the first call still
  // applies the layout.
  if (exactlyEqual(v, sizeDelta_) && hasWritten_) return;
  sizeDelta_ = v;
  apply(true);
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
Vec2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vec2::one() - pivot_); }

// Moves the lower-left corner while the upper-right stays put. With width 100 and pivot 0.5,
// moving the left edge by 20 makes the width 80 and shifts the pivot by 10, leaving the right edge
// at 50.
void RectTransform::setOffsetMin(Vec2 v) {
  Vec2 d = v - offsetMin();
  sizeDelta_ -= d;
  anchoredPosition_ += d * (Vec2::one() - pivot_);
  apply(true);
}
void RectTransform::setOffsetMax(Vec2 v) {
  Vec2 d = v - offsetMax();
  sizeDelta_ += d;
  anchoredPosition_ += d * pivot_;
  apply(true);
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  float parentSize = 0;
  if (const RectTransform* p = parentRect()) parentSize = p->rect().size()[i];
  Vec2 sd = sizeDelta_;
  // The anchors already provide part of the size: 300 wanted under a 400 wide parent with anchors
  // 0 to 1 stores -100.
  sd[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
  setSizeDelta(sd);
}

void RectTransform::setSize(Vec2 size) {
  Vec2 ps = parentRect() ? parentRect()->rect().size() : Vec2{};
  setSizeDelta(size - ps * (anchorMax_ - anchorMin_));
}

void RectTransform::stretchToParent(float inset) {
  // A pending Transform move is taken in first so that the reset below discards it; otherwise
  // apply would add it to the new zero position.
  adoptTransformMove();
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  anchoredPosition_ = {};
  sizeDelta_ = {-2 * inset, -2 * inset};
  apply(true);
}

void RectTransform::setAnchorsAndPivot(Vec2 anchor) {
  adoptTransformMove();
  // Read before the anchors collapse, because afterwards the parent's share of the size is gone.
  Vec2 size = rect().size();
  anchorMin_ = anchorMax_ = pivot_ = anchor;
  sizeDelta_ = size;
  apply(true);
}

void RectTransform::setRootSize(bool driven, Vec2 size) {
  if (rootDriven_ == driven && exactlyEqual(rootSize_, size)) return;
  rootDriven_ = driven;
  rootSize_ = size;
  apply(true);
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
  Rect r = rect();
  const Mat4& m = transform().localToWorldMatrix();
  return {m.multiplyPoint3x4({r.xMin(), r.yMin(), 0}), m.multiplyPoint3x4({r.xMin(), r.yMax(), 0}),
          m.multiplyPoint3x4({r.xMax(), r.yMax(), 0}), m.multiplyPoint3x4({r.xMax(), r.yMin(), 0})};
}

Vec3 RectTransform::worldCenter() const {
  Vec2 c = rect().center();
  return transform().transformPoint({c.x, c.y, 0});
}

}  // namespace eng::ui
