#pragma once
// Children in cells of one size, filled row by row from the top-left. The column count comes
// from the width (flexible) or is fixed directly or through a fixed row count.
#include "engine/ui/layout_group.h"

namespace eng::ui {

class GridLayoutGroup : public LayoutGroup {
  ENG_COMPONENT(GridLayoutGroup)
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void arrange(RectTransform& self) override;
  float preferredSize(RectTransform& self, int axis) override;
  // Columns for `count` children inside a rectangle this wide.
  int columnsFor(int count, float width) const;
};

}  // namespace eng::ui
