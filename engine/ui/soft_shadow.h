#pragma once
// A blurred shadow drawn just before the graphic on the same object: the shadow sprite sliced
// around the rectangle, grown by `spread` and moved by `offset`. The shapes' shadow shares their
// texture, so panels and their shadows batch together.
#include "engine/core/math/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

#include <memory>

namespace eng::ui {

class SoftShadow : public Component {
  ENG_COMPONENT(SoftShadow)
 public:
  std::shared_ptr<Sprite> sprite;
  Color color{0.3f, 0.22f, 0.16f, 0.16f};
  Vec2 offset{0, -8};
  float spread = 18;
  // Sprite pixels per canvas unit of the shadow's border.
  float pixelsPerUnit = 1;
};

}  // namespace eng::ui
