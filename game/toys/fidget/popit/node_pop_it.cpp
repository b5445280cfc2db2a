/*
 * Pops a bubble once per arming, by press or slide, and refuses while the controller is locked or
 * the game is paused.
 */
#include "game/toys/fidget/popit/node_pop_it.h"

#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween_ops.h"
#include "game/app/orv_calmora_controller.h"
#include "game/toys/fidget/popit/pop_it_controller.h"

namespace calmora {

void NodePopIt::Init() {
  isPop = false;
  // A tween still running would write over the rest scale.
  popTween_.kill();
  transform().setLocalScale({valueScale, valueScale, valueScale});
}

void NodePopIt::onPointerEnter() {
  // A mouse hovers without pressing; only a pressed pointer pops.
  if (eng::Input::getMouseButton(0) || eng::Input::touchCount() > 0) TryPop();
}

void NodePopIt::onPointerDown() { TryPop(); }

void NodePopIt::TryPop() {
  auto* controller = PopItController::instance();
  if (isPop || !controller || controller->isDisbleClick) return;
  if (auto* hub = OrvCalmoraController::instance(); hub && hub->isGamePause) return;
  // Set before the tween and CheckPop, so a second pointer event cannot count this bubble twice.
  isPop = true;
  popTween_ = eng::tween::scale(transform(), eng::Vec3{valueScale, valueScale, -valueScale}, kPopSeconds);
  controller->CheckPop(transform());
}

}  // namespace calmora
