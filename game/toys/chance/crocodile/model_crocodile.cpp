/*
 * Runs one round of the game. start() opens the jaw and marks one tooth, a press on that tooth
 * calls Snap(), and update() then closes the jaw over the next frames. The reset button is shared
 * with the other models, so start() hides it for the new round.
 */
#include "game/toys/chance/crocodile/model_crocodile.h"

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/chance/crocodile/tooth_crocodile.h"

#include <algorithm>

namespace calmora {

void ModelCrocodile::start() {
  if (eng::GameObject* b = btnReset.get()) b->setActive(false);
  if (eng::Transform* h = Head.get()) h->setLocalEulerAngles({rotateX, 0, 0});
  if (toothCrocodiles.empty()) return;
  const int pick = eng::Random::global().range(0, static_cast<int>(toothCrocodiles.size()));
  // Writes the flag on each tooth, not just the drawn one, so a mark left from before is cleared
  // and one tooth at most carries it.
  for (std::size_t i = 0; i < toothCrocodiles.size(); ++i)
    if (ToothCrocodile* t = toothCrocodiles[i].get()) t->isOver = static_cast<int>(i) == pick;
}

int ModelCrocodile::snappingTooth() const {
  for (std::size_t i = 0; i < toothCrocodiles.size(); ++i)
    if (const ToothCrocodile* t = toothCrocodiles[i].get(); t && t->isOver) return static_cast<int>(i);
  return -1;
}

void ModelCrocodile::Snap() {
  play->buzz();
  snap_ = 0;
  // From here on ToothCrocodile::Press ignores the remaining teeth.
  isGameOver = true;
  if (eng::GameObject* b = btnReset.get()) b->setActive(true);
  play->sfx(clipHeadDrop, {.randomPitch = 0.05f});
  play->figures().add("snaps");
  play->modelOfferByCount();
}

void ModelCrocodile::update() {
  if (snap_ >= 0) {
    snap_ = std::min(snap_ + eng::Time::deltaTime(), kSnapSeconds);
    // Squaring k makes the jaw speed up as it falls: halfway through the time it has gone from -40
    // to -30 degrees. The clamp above makes the last step land exactly on 0.
    const float k = snap_ / kSnapSeconds;
    if (eng::Transform* h = Head.get()) h->setLocalEulerAngles({rotateX * (1 - k * k), 0, 0});
    if (snap_ >= kSnapSeconds) snap_ = -1;
  }
  // The last tooth up is always the snapping one: the reset is offered with it.
  int up = 0;
  for (auto& r : toothCrocodiles)
    if (ToothCrocodile* t = r.get(); t && !t->isDown) ++up;
  // After eleven harmless presses out of twelve the remaining tooth must be the marked one, so the
  // player may start over without pressing it.
  if (up == 1)
    if (eng::GameObject* b = btnReset.get(); b && !b->activeSelf()) b->setActive(true);
}

}  // namespace calmora
