#pragma once
// Turns its object about Z by `velocita` x frame time each frame, unless the hub is paused.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {
class Transform;
}

namespace calmora {

class ToyPlay;

class RotationAoGiac : public eng::Component {
  ENG_COMPONENT(RotationAoGiac)
 public:
  ToyPlay* play = nullptr;
  float velocita = 0;  // set every frame by the illusion
  eng::Ref<eng::Transform> trans;

  void start() override;
  void update() override;
};

}  // namespace calmora
