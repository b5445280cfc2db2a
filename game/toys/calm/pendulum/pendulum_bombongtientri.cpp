/*
 * Drives a transform's Z angle from the sine of a private clock and takes the end-of-swing tick
 * from the same sine, so sound and motion stay in step.
 */
#include "game/toys/calm/pendulum/pendulum_bombongtientri.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"

#include <cmath>

namespace calmora {

void PendulumBOMBONGTIENTRI::start() {
  if (!trans) trans = &transform();
  angoloIniziale = trans->localEulerAngles().z;
}

void PendulumBOMBONGTIENTRI::update() {
  if (!play || play->paused()) return;
  const float dt = eng::Time::deltaTime();
  clock_ += dt;

  snapTimer_ += dt;
  if (snapTimer_ >= kSnapInterval) {
    // Subtracting keeps the overshoot: 30.01 leaves 0.01, so the clicks do not drift later with
    // each frame's excess.
    snapTimer_ -= kSnapInterval;
    if (snap) play->sfx(snap);
    play->figures().add("clicks");
  }

  const float s = static_cast<float>(std::sin(clock_ * velocita));
  if (eng::Transform* t = trans.get()) {
    eng::Vec3 e = t->localEulerAngles();
    t->setLocalEulerAngles({e.x, e.y, angoloIniziale + s * angolo});
  }
  if (!suono) return;
  // Both ends pass this test, since the sign is dropped. suonato holds further ticks back until
  // |s| is 0.9 or less again, giving two ticks per full cycle.
  if (std::abs(s) > kTickAt) {
    if (!suonato) {
      suonato = true;
      play->sfx(suono, {.randomPitch = 0.1f});
      play->figures().add("ticks");
    }
  } else {
    suonato = false;
  }
}

}  // namespace calmora
