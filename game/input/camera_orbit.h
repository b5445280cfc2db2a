#pragma once
// Turns two pivots about the world origin as the player drags: wire Gira to the keep or drag
// event of a Touchable.
#include "engine/scene/component.h"
#include "game/input/tocco.h"

namespace calmora {

class CameraOrbit : public eng::Component {
  ENG_COMPONENT(CameraOrbit)
 public:
  eng::Ref<eng::Transform> asseY;  // turned about the world's right axis
  eng::Ref<eng::Transform> asseX;  // turned about the world's up axis
  float velocitaRotazioneY = 0;
  float velocitaRotazioneX = 0;
  float ratio = 0;

  void start() override;
  void Gira(Tocco& tocco);
};

}  // namespace calmora
