#pragma once
// The wires the rag doll hangs on: each line runs from its own object (a point on the bar) to
// its connection on the doll, redrawn every frame.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

namespace eng {
class LineRenderer;
class Transform;
}  // namespace eng

namespace calmora {

class DollTearController : public eng::Component {
  ENG_COMPONENT(DollTearController)
 public:
  std::vector<eng::Ref<eng::LineRenderer>> connectingWires;
  std::vector<eng::Ref<eng::Transform>> PosConnects;

  void postUpdate() override;
};

}  // namespace calmora
