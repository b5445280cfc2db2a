/*
 * Lays children out along one main axis and aligns them singly on the other. Both measuring and
 * arranging start from childSize(), so the size a group asks for agrees with the size it hands out
 * when there is exactly enough room. Arranging runs axis 0 fully before axis 1, because the second
 * pass reads sizes that the first may have changed.
 */
#include "engine/ui/box_layout_group.h"

#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace eng::ui {

float BoxLayoutGroup::childSize(RectTransform& c, int axis) const {
  if (!controls(axis)) return c.rect().size()[axis];
  return std::max(minSizeOf(c, axis), preferredSizeOf(c, axis));
}

// Sums along the main axis and takes the largest child across it. Children of 100, 50 and 80 with
// spacing 10 give 230 + 20 = 250 along and 100 across, plus padding.
float BoxLayoutGroup::preferredSize(RectTransform& self, int axis) {
  auto& kids = collectChildren(self);
  float total = 0;
  for (RectTransform* c : kids) {
    float s = childSize(*c, axis);
    total = axis == mainAxis_ ? total + s : std::max(total, s);
  }
  if (axis == mainAxis_ && kids.size() > 1) total += spacing * static_cast<float>(kids.size() - 1);
  return total + padTotal(axis);
}

void BoxLayoutGroup::arrange(RectTransform& self) {
  auto& kids = collectChildren(self);
  // Must come before arrangeAxis(), where kids.size() - 1 would wrap around for an empty list.
  if (kids.empty()) return;
  // Widths first: a wrapped label's preferred height depends on the width it was given.
  arrangeAxis(self, kids, 0);
  arrangeAxis(self, kids, 1);
}

void BoxLayoutGroup::arrangeAxis(RectTransform& self, std::vector<RectTransform*>& kids, int axis) {
  const float avail = self.rect().size()[axis] - padTotal(axis);
  const float align = alignFraction(axis);
  if (axis != mainAxis_) {
    for (RectTransform* c : kids) {
      float size = childSize(*c, axis);
      if (controls(axis)) {
        // Expanding children fill the space; the others take their preferred size if it fits.
        float mn = minSizeOf(*c, axis);
        bool fill = expands(axis) || flexibleSizeOf(*c, axis) > 0;
        size = std::max(mn, fill ? avail : std::min(size, avail));
      }
      place(*c, axis, padStart(axis) + (avail - size) * align, size, controls(axis));
    }
    return;
  }
  const float gaps = spacing * static_cast<float>(kids.size() - 1);
  float total = gaps, totalMin = gaps, weights = 0;
  for (RectTransform* c : kids) {
    total += childSize(*c, axis);
    // A child whose size is not controlled adds the same amount to both totals, so it never counts
    // as able to shrink.
    totalMin += controls(axis) ? minSizeOf(*c, axis) : childSize(*c, axis);
    weights += std::max(flexibleSizeOf(*c, axis), expands(axis) ? 1.0f : 0.0f);
  }
  const float extra = avail - total;
  // Too little room: controlled children shrink from preferred towards their minimum sizes.
  const float shrink = extra < 0 && total > totalMin ? std::clamp((avail - totalMin) / (total - totalMin), 0.0f, 1.0f) : 1.0f;
  float pos = padStart(axis);
  // With nobody to take the free space, the whole run of children is shifted instead: 100 spare at
  // a fraction of 0.5 starts it 50 further in.
  if (extra > 0 && weights <= 0) pos += extra * align;
  for (RectTransform* c : kids) {
    float size = childSize(*c, axis);
    // Two children with preferred size 100 and minimum 40 in 150 units without spacing give shrink
    // = (150 - 80) / (200 - 80) = 0.583, so each becomes 40 + 60 * 0.583 = 75.
    if (controls(axis) && shrink < 1) size = minSizeOf(*c, axis) + (size - minSizeOf(*c, axis)) * shrink;
    float slot = size;
    if (extra > 0 && weights > 0) {
      slot += extra * std::max(flexibleSizeOf(*c, axis), expands(axis) ? 1.0f : 0.0f) / weights;
      if (controls(axis)) size = slot;
    }
    place(*c, axis, pos + (slot - size) * align, size, controls(axis));
    pos += slot + spacing;
  }
}

}  // namespace eng::ui
