#pragma once
// Starts and stops the needle's drawing as the toy's first finger comes over the pressed shape
// and leaves it (its outline pieces count as the shape), so a finger that leaves and comes back
// starts a new line.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {
class Transform;
}

namespace calmora {

class TachKeoController;
class ToyPlay;

class DalgonaTracer : public eng::Component {
  ENG_COMPONENT(DalgonaTracer)
 public:
  ToyPlay* play = nullptr;
  eng::Ref<TachKeoController> controller;
  eng::Ref<eng::Transform> cell;
  void update() override;

 private:
  bool over_ = false;
};

}  // namespace calmora
