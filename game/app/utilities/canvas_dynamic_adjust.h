#pragma once
// Lets wide screens follow their height and others blend by their aspect, every frame.
#include "engine/scene/component.h"

namespace calmora {

class CanvasDynamicAdjust : public eng::Component {
  ENG_COMPONENT(CanvasDynamicAdjust)
 public:
  static constexpr float kWideAspect = 1.7777778f;  // 16:9
  // The match value for a screen of this size.
  static float MatchFor(float width, float height);
  void update() override;
};

}  // namespace calmora
