/*
 * Adds each frame's delta time to the play's count, or nothing while play is null.
 */
#include "game/toys/common/bong_bong_control.h"

#include "engine/time/time_state.h"
#include "game/app/play/toy_play.h"

namespace calmora {

void BongBongControl::update() {
  if (play) play->countTime(eng::Time::deltaTime());
}

}  // namespace calmora
