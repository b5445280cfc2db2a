#pragma once
// One stone of a rock. Its collider is a trigger while it is part of the rock, so the packed
// stones never push each other; a loose stone falls through the rest and turns solid the moment
// it meets the ground (tagged "Wall"), where it lands with a knock.
#include "engine/scene/component.h"

namespace eng {
class Collider;
}

namespace calmora {

class ToyPlay;

class PieceOfRock : public eng::Component {
  ENG_COMPONENT(PieceOfRock)
 public:
  // The rock's stones meet nothing of their own layer: a packed rock costs no contact tests,
  // and a falling stone passes through the rest; a landed stone goes back to the default layer.
  static constexpr int kRockLayer = 12;

  ToyPlay* play = nullptr;
  bool isDrop = false;
  bool landed() const { return landed_; }

  void onTriggerEnter(eng::Collider& other) override { land(other); }
  // A stone freed while it already touched the ground lands too.
  void onTriggerStay(eng::Collider& other) override { land(other); }

 private:
  void land(eng::Collider& other);
  bool landed_ = false;
};

}  // namespace calmora
