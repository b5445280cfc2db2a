#pragma once
// Feeds the hub's time-based continue quota from a toy scene: every frame counts its time.
#include "engine/scene/component.h"

namespace calmora {

class ToyPlay;

class BongBongControl : public eng::Component {
  ENG_COMPONENT(BongBongControl)
 public:
  ToyPlay* play = nullptr;
  void update() override;
};

}  // namespace calmora
