#pragma once
// A topping in the cup: with `isRandom` it wears one of its looks, chosen when it is made; the
// straw's tip swallows it.
#include "engine/scene/component.h"

#include <vector>

namespace calmora {

class ToppingBobatea : public eng::Component {
  ENG_COMPONENT(ToppingBobatea)
 public:
  bool isRandom = false;
  std::vector<eng::Ref<eng::GameObject>> tps;
  float radius = 0.2f;  // how near the straw's tip must come

  void start() override;
};

}  // namespace calmora
