#pragma once
// Fills its object with `toyCountSpawn` copies of `toyPf` when it starts.
#include "engine/scene/component.h"

namespace calmora {

class ToySort : public eng::Component {
  ENG_COMPONENT(ToySort)
 public:
  eng::Ref<eng::GameObject> toyPf;
  int toyCountSpawn = 5;

  void start() override;
};

}  // namespace calmora
