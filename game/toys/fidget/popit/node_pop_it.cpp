/*
 * Lets a bubble pop once per arming: Touched flips it and reports to the controller, Init puts it
 * back.
 */
#include "game/toys/fidget/popit/node_pop_it.h"

#include "engine/core/check.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween_ops.h"
#include "game/toys/fidget/popit/pop_it_controller.h"

namespace calmora {

void NodePopIt::Init() {
  isPop = false;
  // A pop still tweening would go on changing the scale after the reset below.
  popTween_.kill();
  transform().setLocalScale({valueScale, valueScale, valueScale});
}

void NodePopIt::Touched(const ToyFinger&) {
  PopItController* c = controller.get();
  ENG_FAIL_NULL(c);  // the scene wires every bubble to its controller
  if (isPop || c->isDisableClick) return;
  isPop = true;
  popTween_ = eng::tween::scale(transform(), eng::Vec3{valueScale, valueScale, -valueScale}, kPopSeconds);
  c->CheckPop(transform());
}

}  // namespace calmora
