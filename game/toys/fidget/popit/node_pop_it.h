#pragma once
// One bubble of a pop-it board. It pops when a finger comes down on it or slides onto it (its
// ToyTouch takes slide-ins): it mirrors through its base and tells the controller. It stays
// popped until its board is armed again.
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"
#include "game/input/toy_finger.h"

namespace calmora {

class PopItController;

class NodePopIt : public eng::Component {
  ENG_COMPONENT(NodePopIt)
 public:
  static constexpr float kPopSeconds = 0.5f;

  bool isPop = false;
  float valueScale = 1;  // rest scale on all three axes
  eng::Ref<PopItController> controller;

  // Restores the bubble.
  void Init();
  // Wired to its ToyTouch's onEnter.
  void Touched(const ToyFinger& finger);

 private:
  eng::TweenHandle popTween_;
};

}  // namespace calmora
