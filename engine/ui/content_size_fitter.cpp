/*
 * Resizes a rectangle on each constrained axis to its minimum or preferred size, skipping negative
 * sizes and writing only on a change, width before height.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace eng::ui {

void ContentSizeFitter::fit(RectTransform& self) {
  for (int axis = 0; axis < 2; ++axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) continue;
    float size = mode == FitMode::MinSize ? minSizeOf(self, axis) : preferredSizeOf(self, axis, false);
    if (size < 0) continue;
    if (self.rect().size()[axis] != size) self.setSizeWithCurrentAnchors(static_cast<Axis>(axis), size);
  }
}

}  // namespace eng::ui
