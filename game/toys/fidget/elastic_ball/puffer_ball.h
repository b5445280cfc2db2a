#pragma once
// The elastic the ball hangs on: a line from the hook to the knot on the ball, redrawn every
// frame after the ball has moved.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {
class LineRenderer;
class Transform;
}  // namespace eng

namespace calmora {

class PufferBall : public eng::Component {
  ENG_COMPONENT(PufferBall)
 public:
  eng::Ref<eng::Transform> startPoint, endPoint;
  eng::Ref<eng::LineRenderer> linea;

  void postUpdate() override;
};

}  // namespace calmora
