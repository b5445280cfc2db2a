#pragma once
// One row of the catalogue grid: its tiles, in order.
#include "engine/scene/component.h"

#include <vector>

namespace calmora {

class ToyItem;

class ToyContaner : public eng::Component {
  ENG_COMPONENT(ToyContaner)
 public:
  std::vector<eng::Ref<ToyItem>> toyItems;
};

}  // namespace calmora
