#pragma once
// Fills a row of images with their pictures when it starts: image i gets sprite i at the
// sprite's own size and the scale valueScale.
#include "engine/core/math/vec3.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <memory>
#include <vector>

namespace eng::ui {
class Image;
}

namespace calmora {

class ScrollSelectItem : public eng::Component {
  ENG_COMPONENT(ScrollSelectItem)
 public:
  std::vector<std::shared_ptr<eng::Sprite>> sprites;
  std::vector<eng::Ref<eng::ui::Image>> images;
  eng::Vec3 valueScale{1, 1, 1};

  void start() override;
};

}  // namespace calmora
