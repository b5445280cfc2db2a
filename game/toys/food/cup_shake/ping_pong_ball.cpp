/*
 * Turns an impact's relative speed into the volume of one tock.
 */
#include "game/toys/food/cup_shake/ping_pong_ball.h"

#include "engine/physics2d/collision2d.h"
#include "game/app/play/toy_play.h"

namespace calmora {

void PingPongBall::onCollisionEnter2D(const eng::Collision2D& collision) {
  const float speed = collision.relativeVelocity.length();
  if (!play || speed < quiet) return;
  // Speed 3 gives volume 0.5; an impact at the default quiet limit gives 0.1.
  play->sfx(tock, {.volume = speed / 6, .randomPitch = 0.15f});
}

}  // namespace calmora
