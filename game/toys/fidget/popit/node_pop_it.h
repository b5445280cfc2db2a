#pragma once
// One bubble of a pop-it board. It pops when the pointer enters its collider while pressed (by
// pressing on it or by sliding onto it): it mirrors through its base and tells the controller.
// It stays popped until its board is armed again.
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

namespace calmora {

class NodePopIt : public eng::Component {
  ENG_COMPONENT(NodePopIt)
 public:
  static constexpr float kPopSeconds = 0.5f;

  bool isPop = false;
  float valueScale = 1;  // rest scale on all three axes

  // Restores the bubble.
  void Init();

  void onPointerEnter() override;
  void onPointerDown() override;

 private:
  void TryPop();
  eng::TweenHandle popTween_;
};

}  // namespace calmora
