/*
 * Collapses a raw image's anchors and sizes it to the texture pixels it shows.
 */
#include "engine/ui/raw_image.h"

#include "engine/ui/rect_transform.h"

namespace eng::ui {

void RawImage::setNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !texture_) return;
  rt->setAnchorMax(rt->anchorMin());
  rt->setSizeDelta({preferredSize(0), preferredSize(1)});
}

}  // namespace eng::ui
