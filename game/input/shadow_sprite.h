#pragma once
// A drop shadow that follows its owner at an offset, after all movement of the frame.
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"

namespace calmora {

class ShadowSprite : public eng::Component {
  ENG_COMPONENT(ShadowSprite)
 public:
  eng::Ref<eng::Transform> shadow;  // own transform unless set
  eng::Ref<eng::Transform> parent;
  eng::Vec3 offset;

  void start() override {
    if (!shadow) shadow = &transform();
  }
  void postUpdate() override {
    if (shadow && parent) shadow->setPosition(parent->position() + offset);
  }
};

}  // namespace calmora
