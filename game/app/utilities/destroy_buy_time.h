#pragma once
// Destroys its object timeDestroy seconds after it starts.
#include "engine/scene/component.h"

namespace calmora {

class DestroyBuyTime : public eng::Component {
  ENG_COMPONENT(DestroyBuyTime)
 public:
  float timeDestroy = 0;
  void start() override;
};

}  // namespace calmora
