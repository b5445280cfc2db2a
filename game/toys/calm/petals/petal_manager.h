#pragma once
// One petal: a finger coming down on it (the petal drawn on top under the finger) plucks it
// while it is still attached, and it falls under its own gravity or is dragged away; a finger
// lifted afterwards lets it fall freely. A plucked petal meeting anything is no longer over the
// flower. Attached, it is held still (kinematic) so neither a drag nor a neighbour moves it.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace eng

namespace calmora {

class FlowerManager;
class ToyPlay;

class PetalManager : public eng::Component {
  ENG_COMPONENT(PetalManager)
 public:
  static constexpr float kParkBelow = -14;

  ToyPlay* play = nullptr;
  int indice = 0;
  eng::Ref<FlowerManager> flowerManager;
  float gravita = 0.6f;
  eng::Ref<eng::Collider2D> col;
  eng::Ref<eng::Rigidbody2D> rigid;
  eng::Ref<eng::SpriteRenderer> image;

  void start() override;
  void update() override;
  void onTriggerEnter2D(eng::Collider2D& other) override;

  bool attached() const;
  void pluck();
};

}  // namespace calmora
