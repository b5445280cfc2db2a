/*
 * Supplies what the concrete layout groups share: reading a child's wanted sizes, gathering the
 * children that take part, and writing a child's position and size. The size queries ask the most
 * explicit source first and move on when it gives no usable value. Placement goes through the
 * child's RectTransform setters, so descendants follow a resize.
 */
#include "engine/ui/layout_group.h"

#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace eng::ui {

bool ignoresLayout(const RectTransform& rt) {
  auto* le = rt.getComponent<LayoutElement>();
  return le && le->isActiveAndEnabled() && le->ignoreLayout;
}

// An enabled layout group has the last word: its answer is returned even when negative, without
// asking the graphic or using the fallback.
float preferredSizeOf(RectTransform& rt, int axis, bool fallback) {
  if (auto* le = rt.getComponent<LayoutElement>(); le && le->enabled()) {
    float v = axis == 0 ? le->preferredWidth : le->preferredHeight;
    if (v >= 0) return v;
  }
  if (auto* g = rt.getComponent<LayoutGroup>(); g && g->enabled()) return g->preferredSize(rt, axis);
  if (auto* gr = rt.getComponent<Graphic>(); gr && gr->enabled()) {
    float v = gr->preferredSize(axis);
    if (v >= 0) return v;
  }
  return fallback ? rt.rect().size()[axis] : -1;
}

float minSizeOf(RectTransform& rt, int axis) {
  if (auto* le = rt.getComponent<LayoutElement>(); le && le->enabled()) {
    float v = axis == 0 ? le->minWidth : le->minHeight;
    if (v >= 0) return v;
  }
  return 0;
}

float flexibleSizeOf(RectTransform& rt, int axis) {
  if (auto* le = rt.getComponent<LayoutElement>(); le && le->enabled()) {
    float v = axis == 0 ? le->flexibleWidth : le->flexibleHeight;
    if (v > 0) return v;
  }
  return 0;
}

// The list lives in the group and is refilled here, so a later call on the same group replaces the
// contents a caller still refers to.
std::vector<RectTransform*>& LayoutGroup::collectChildren(RectTransform& self) {
  auto& out = children_.get();
  out.clear();
  for (Transform* c : self.transform().children()) {
    if (!c->gameObject().activeInHierarchy()) continue;
    auto* rt = c->gameObject().getComponent<RectTransform>();
    if (rt && !ignoresLayout(*rt)) out.push_back(rt);
  }
  return out;
}

void LayoutGroup::place(RectTransform& child, int axis, float pos, float size, bool setSize) {
  Vec2 amin = child.anchorMin(), amax = child.anchorMax();
  if (amin[axis] != (axis == 0 ? 0.0f : 1.0f) || amax[axis] != amin[axis]) {
    // Collapse the anchors onto the parent's left/top edge, keeping the current size.
    float current = child.rect().size()[axis];
    amin[axis] = amax[axis] = axis == 0 ? 0.0f : 1.0f;
    // The size was read before this call because stretched anchors contribute to it; collapsing
    // them first would lose the parent's share.
    child.setAnchors(amin, amax);
    Vec2 sd = child.sizeDelta();
    sd[axis] = current;
    child.setSizeDelta(sd);
  }
  if (setSize) {
    Vec2 sd = child.sizeDelta();
    sd[axis] = size;
    child.setSizeDelta(sd);
  } else {
    // The anchors coincide by now, so the size delta is the full size.
    size = child.sizeDelta()[axis];
  }
  Vec2 ap = child.anchoredPosition();
  float p = child.pivot()[axis];
  // Positions count down from the top while local y points up, hence the negation. A child 40 high
  // with pivot 0.5 at pos 10 gets -10 - 20 = -30.
  ap[axis] = axis == 0 ? pos + size * p : -pos - size * (1 - p);
  if (ap[axis] != child.anchoredPosition()[axis]) child.setAnchoredPosition(ap);
}

}  // namespace eng::ui
