#pragma once
// Swings the bamboo with the phone: a tilt beyond 0.1 g on either axis sets the scene's 2D
// gravity to the tilt times `severity`, with a little extra pull down; a phone held flat leaves
// the gravity as it was.
#include "engine/scene/component.h"

namespace calmora {

class BambooManager : public eng::Component {
  ENG_COMPONENT(BambooManager)
 public:
  float severity = 20;
  void update() override;
};

}  // namespace calmora
