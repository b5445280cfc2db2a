/*
 * Handles one tooth's press and its sinking. Press() settles the outcome at once, telling the
 * model if this is the marked tooth, while update() moves the crown down over the following
 * frames.
 */
#include "game/toys/chance/crocodile/tooth_crocodile.h"

#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/chance/crocodile/model_crocodile.h"

#include <algorithm>

namespace calmora {

void ToothCrocodile::start() {
  if (eng::Transform* c = crown.get()) upY_ = c->localPosition().y;
}

void ToothCrocodile::Press(const ToyFinger&) {
  ModelCrocodile* model = modelCrocodile.get();
  // A tooth goes down once per crocodile, and none does after the jaw has snapped or during a
  // pause.
  if (play->paused() || isDown || !model || model->isGameOver) return;
  isDown = true;
  sinking_ = 0;
  play->sfx(clickClip, {.volume = 0.9f, .randomPitch = 0.08f});
  play->relax();
  play->figures().add("teeth");
  if (isOver) model->Snap();
}

void ToothCrocodile::update() {
  eng::Transform* c = crown.get();
  if (sinking_ < 0 || !c) return;
  sinking_ = std::min(sinking_ + eng::Time::deltaTime(), timeDeep);
  // A timeDeep of zero would divide by zero, so the crown then drops in one step.
  const float k = timeDeep > 0 ? sinking_ / timeDeep : 1;
  // Fast at first, then slowing: at half the time the crown has covered 0.75 of the way, -0.105 of
  // -0.14. The height is worked out from upY_, so rounding does not build up over frames.
  const float eased = 1 - (1 - k) * (1 - k);
  eng::Vec3 p = c->localPosition();
  p.y = upY_ + yDeep * eased;
  c->setLocalPosition(p);
  if (sinking_ >= timeDeep) sinking_ = -1;
}

}  // namespace calmora
