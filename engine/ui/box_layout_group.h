#pragma once
// Children in a row (horizontal) or a column (vertical), with padding, spacing and alignment.
// A group may control its children's sizes (to their preferred sizes) and force them to share
// the free space.
#include "engine/ui/layout_group.h"

namespace eng::ui {

class BoxLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;

  void arrange(RectTransform& self) override;
  float preferredSize(RectTransform& self, int axis) override;

 protected:
  explicit BoxLayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}

 private:
  bool controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
  bool expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
  float childSize(RectTransform& c, int axis) const;
  void arrangeAxis(RectTransform& self, std::vector<RectTransform*>& kids, int axis);

  int mainAxis_;
};

class HorizontalLayoutGroup : public BoxLayoutGroup {
  ENG_COMPONENT(HorizontalLayoutGroup)
 public:
  HorizontalLayoutGroup() : BoxLayoutGroup(0) {}
};

class VerticalLayoutGroup : public BoxLayoutGroup {
  ENG_COMPONENT(VerticalLayoutGroup)
 public:
  VerticalLayoutGroup() : BoxLayoutGroup(1) {}
};

}  // namespace eng::ui
