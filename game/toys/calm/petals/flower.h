#pragma once
// The petal toy's controller: one of two flowers shows; once at least 16 of its petals are
// plucked (two plucked in one frame still count) the other flower is shown with fresh petals and
// one use is counted. The petals' drag is on whenever the hub is not paused.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

namespace eng {
class GameObject;
}

namespace calmora {

class FlowerManager;
class MultiDragRigidbody2D;
class ToyPlay;

class Flower : public eng::Component {
  ENG_COMPONENT(Flower)
 public:
  static constexpr int kPetalsPerFlower = 16;

  ToyPlay* play = nullptr;
  std::vector<eng::Ref<eng::GameObject>> flowers;
  eng::Ref<eng::GameObject> flower;
  eng::Ref<MultiDragRigidbody2D> multiDragRigidbody;
  int index = 0;
  eng::Ref<FlowerManager> flowerManager;

  void start() override;
  void update() override;
  void ChangeFlower();
};

}  // namespace calmora
