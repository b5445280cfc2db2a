/*
 * Shows one crocodile at a time and turns it under a dragging finger. The picker and the reset
 * button both end in swapTo(), which puts up the wanted model, while update() passes a drag to
 * Rotate(), which turns the first child of the current copy and not the copy itself.
 */
#include "game/toys/chance/crocodile/crocodile_controller.h"

#include "engine/render/components/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/input/toy_finger.h"

namespace calmora {

void CrocodileController::start() {
  // Whole-number division: 2400 high by 1080 wide gives 2, 600 by 800 gives 0. A width of zero
  // falls back to 1 instead of dividing by it.
  const int w = eng::Screen::width();
  ratio = w > 0 ? eng::Screen::height() / w : 1;
}

// Null when there is no current copy or it has no child; Rotate() then does nothing.
eng::Transform* CrocodileController::asseX() const {
  eng::GameObject* croc = itemSp();
  return croc && croc->transform().childCount() > 0 ? croc->transform().child(0) : nullptr;
}

void CrocodileController::OnEarned(int i) {
  idItem = i;
  modelCrocodiles.swapTo(i);
  play->figures().set("design", i);
}

void CrocodileController::InitGame() {
  modelCrocodiles.swapTo(idItem);
  play->figures().add("resets");
}

void CrocodileController::Rotate(eng::Vec2 delta) {
  eng::Transform* axis = asseX();
  if (!axis) return;
  const float dt = eng::Time::deltaTime();
  axis->rotateAround({0, 0, 0}, eng::Vec3::up(), -delta.x * static_cast<float>(ratio) * velocitaRotazioneY * dt);
  axis->rotateAround({0, 0, 0}, eng::Vec3::right(), delta.y * velocitaRotazioneX * dt);
}

void CrocodileController::update() {
  if (play->paused()) return;
  for (const ToyFinger& f : play->fingers()) {
    // Frames in which a finger lands or lifts are skipped, and the break below stops at the first
    // moving finger, so two fingers do not add their turns.
    if (f.began || f.ended || (f.delta.x == 0 && f.delta.y == 0)) continue;
    Rotate(f.delta);
    break;
  }
}

}  // namespace calmora
