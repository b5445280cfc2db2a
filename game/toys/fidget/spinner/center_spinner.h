#pragma once
// The spinner's centre cap: a finger held on it while the spinner turns fast makes the phone
// buzz at intervals, as the bearing would under a thumb.
#include "engine/core/math/vec2.h"
#include "engine/scene/component.h"

#include <cstdint>

namespace eng {
class Camera;
}

namespace calmora {

class Spinner;
class ToyPlay;

class CenterSpinner : public eng::Component {
  ENG_COMPONENT(CenterSpinner)
 public:
  eng::Ref<eng::Camera> cam;
  eng::Ref<Spinner> spinner;
  ToyPlay* play = nullptr;
  bool input = false;
  eng::Vec2 posX;
  uint32_t layerMask = 0;
  float velocity = 0;
  float time = 0;
  float thresholdTimer = 0.15f;

  void start() override;
  void update() override;
};

}  // namespace calmora
