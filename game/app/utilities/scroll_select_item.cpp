#include "game/app/utilities/scroll_select_item.h"

#include "engine/scene/transform.h"
#include "engine/ui/image.h"

#include <algorithm>

namespace calmora {

void ScrollSelectItem::start() {
  // A row with more images than pictures leaves the extra images as they are.
  size_t n = std::min(sprites.size(), images.size());
  for (size_t i = 0; i < n; ++i) {
    auto* img = images[i].get();
    if (!img) continue;
    img->setSprite(sprites[i]);
    img->setNativeSize();
    img->transform().setLocalScale(valueScale);
  }
}

}  // namespace calmora
