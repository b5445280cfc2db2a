#pragma once
// Sways an object about its start position by sin(game time) per axis.
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"

namespace calmora {

class Move : public eng::Component {
  ENG_COMPONENT(Move)
 public:
  eng::Vec3 velocita;  // amplitude per axis
  eng::Vec3 _startPosition;

  void start() override { _startPosition = transform().position(); }
  void update() override;
};

}  // namespace calmora
