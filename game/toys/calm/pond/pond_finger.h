#pragma once
// Carries the ripple maker under the finger over the water and moves a small round wake with
// it, so a finger pushes the leaves it passes. With no finger down the maker stays where it
// was (no ripples) and the wake waits out of the way; a finger coming down ripples once.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {
class Rigidbody2D;
}

namespace calmora {

class ToyPlay;

class PondFinger : public eng::Component {
  ENG_COMPONENT(PondFinger)
 public:
  ToyPlay* play = nullptr;
  eng::Ref<eng::Rigidbody2D> wake;  // kinematic

  void update() override;

 private:
  bool down_ = false;
};

}  // namespace calmora
