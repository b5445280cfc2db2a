#pragma once
// A smoothed frame-rate label: each frame the kept frame time moves a tenth of the way to the
// new one, and the label shows its inverse rounded up.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {
class Transform;
}
namespace eng::ui {
class Text;
}

namespace calmora {

class ShowFPS : public eng::Component {
  ENG_COMPONENT(ShowFPS)
 public:
  // Frames per second within this of a whole number count as that number.
  static constexpr double kRateTolerance = 1e-3;

  eng::Ref<eng::ui::Text> fpsText;
  float deltaTime = 0;

  void update() override;
  // One frame of smoothing; returns the whole frames per second to show (0 before any time).
  int Step(float frameTime);

  // A small label in the top-right corner over everything, for --show-fps.
  static ShowFPS& Build(eng::Transform& parent);

 private:
  int shown_ = -1;
};

}  // namespace calmora
