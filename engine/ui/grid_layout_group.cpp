/*
 * Works out how many columns a grid of equal cells gets, how much room it asks for and where each
 * child goes. The height query and the placement derive their rows from the same column rule, so
 * at one width they agree.
 */
#include "engine/ui/grid_layout_group.h"

#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {

int GridLayoutGroup::columnsFor(int count, float width) const {
  int n = std::max(count, 1);
  int k = std::max(constraintCount, 1);
  switch (constraint) {
    case Constraint::FixedColumnCount: return k;
    // Rounds up so no child is left over: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
    case Constraint::FixedRowCount: return (n + k - 1) / k;
    case Constraint::Flexible: break;
  }
  // One extra spacing is added because the last column has no gap after it: 320 wide with 100
  // cells and 10 spacing gives 330 / 110 = 3. The small epsilon stops float error from dropping a
  // column that fits exactly.
  float inner = width - padding.horizontal() + spacing.x + 0.001f;
  return std::max(1, static_cast<int>(std::floor(inner / std::max(cellSize.x + spacing.x, 1e-3f))));
}

float GridLayoutGroup::preferredSize(RectTransform& self, int axis) {
  int n = static_cast<int>(collectChildren(self).size());
  // A flexible grid's wanted width cannot depend on its current width, so it aims at a near-square
  // block: 10 children give 4 columns.
  int cols = axis == 0 && constraint == Constraint::Flexible
                 ? std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))))
                 : columnsFor(n, self.rect().width);
  if (axis == 0) {
    int c = std::min(cols, std::max(n, 1));
    return padding.horizontal() + c * cellSize.x + (c - 1) * spacing.x;
  }
  int rows = n > 0 ? (n + cols - 1) / cols : 0;
  return padding.vertical() + rows * cellSize.y + std::max(rows - 1, 0) * spacing.y;
}

void GridLayoutGroup::arrange(RectTransform& self) {
  auto& kids = collectChildren(self);
  if (kids.empty()) return;
  const int n = static_cast<int>(kids.size());
  Rect r = self.rect();
  // Capped at the child count so that alignment centres the columns in use, not empty ones.
  const int cols = std::min(columnsFor(n, r.width), n);
  const int rows = (n + cols - 1) / cols;
  float blockW = cols * cellSize.x + (cols - 1) * spacing.x;
  float blockH = rows * cellSize.y + (rows - 1) * spacing.y;
  float x0 = padding.left + (r.width - padding.horizontal() - blockW) * alignFraction(0);
  float y0 = padding.top + (r.height - padding.vertical() - blockH) * alignFraction(1);
  for (int i = 0; i < n; ++i) {
    place(*kids[static_cast<std::size_t>(i)], 0, x0 + static_cast<float>(i % cols) * (cellSize.x + spacing.x), cellSize.x, true);
    place(*kids[static_cast<std::size_t>(i)], 1, y0 + static_cast<float>(i / cols) * (cellSize.y + spacing.y), cellSize.y, true);
  }
}

}  // namespace eng::ui
