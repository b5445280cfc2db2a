/*
 * Turns the doll on show by finger movement and reports the design and the degrees turned to the
 * play's figures. An unpaused update counts the time, lets the model offer look at it, then passes
 * one moving finger's delta to Rotate. ShowDesign swaps in another doll, set upright.
 */
#include "game/toys/destruction/doll_viewer/doll_controller.h"

#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/common/toy_space.h"

#include <cmath>

namespace calmora {
namespace {

constexpr float kTickDegrees = 20;  // the stand's soft tick, once per this much turning

}  // namespace

void DollController::start() { ratio = screenRatio(); }

eng::Transform* DollController::itemSp() const {
  eng::GameObject* doll = dolls.current();
  return doll ? &doll->transform() : nullptr;
}

void DollController::ShowDesign(int id) {
  eng::GameObject* doll = dolls.swapTo(id);
  if (!doll) return;
  doll->transform().setLocalRotation(eng::Quat::identity());
  turned_ = 0;
  play->figures().set("design", id);
}

void DollController::Rotate(eng::Vec2 delta) {
  eng::Transform* doll = itemSp();
  if (!doll) return;
  const float dt = eng::Time::deltaTime();
  // Scaling by frame time makes this a rate: 10 pixels in a 0.02 s frame at ratio 1 give 10 * 9 *
  // 0.02 = 1.8 degrees.
  const float yaw = delta.x * static_cast<float>(ratio) * velocitaRotazioneY * dt;
  const float tip = delta.y * velocitaRotazioneX * dt;
  // Dragging right turns the doll's front to the right; dragging up tips its top away.
  doll->rotateAround({0, 0, 0}, eng::Vec3::up(), -yaw);
  doll->rotateAround({0, 0, 0}, eng::Vec3::right(), tip);
  // Sizes are added without sign, so 5 degrees right and 5 back count as 10.
  turned_ += std::fabs(yaw) + std::fabs(tip);
  play->figures().set("degrees", static_cast<int>(turned_));
  if (turned_ - sinceTick_ >= kTickDegrees) {
    sinceTick_ = turned_;
    play->sfx(turnClick, {.volume = 0.5f, .randomPitch = 0.08f});
  }
}

void DollController::update() {
  if (play->paused()) return;
  play->countTime(eng::Time::deltaTime());
  play->modelOfferByTime();
  for (const ToyFinger& f : play->fingers()) {
    // A still finger is passed over, so a second one that moves can turn the doll.
    if (f.began || f.ended || (f.delta.x == 0 && f.delta.y == 0)) continue;
    Rotate(f.delta);
    break;  // one finger turns the doll
  }
}

}  // namespace calmora
