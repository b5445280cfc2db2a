#pragma once
// Sways an object about its start position by sin(game time), amplitude velocity x tempo.
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"

namespace calmora {

class MoveVelocity : public eng::Component {
  ENG_COMPONENT(MoveVelocity)
 public:
  eng::Vec3 velocity;
  float tempo = 1;
  eng::Vec3 _startPosition;

  void start() override { _startPosition = transform().position(); }
  void update() override;
};

}  // namespace calmora
