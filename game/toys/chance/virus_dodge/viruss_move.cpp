/*
 * Steers one virus toward the hero's current position by setting its velocity each physics step,
 * while update spins just the drawn child. Both do nothing unless AvoidVirus has set inPlay.
 */
#include "game/toys/chance/virus_dodge/viruss_move.h"

#include "engine/core/random.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_play.h"
#include "game/toys/chance/virus_dodge/player_virus_controller.h"

namespace calmora {

void VirussMove::physicsUpdate() {
  eng::Rigidbody* rb = enemyRb.get();
  const eng::Transform* target = player.get();
  const PlayerVirusController* p = playerController.get();
  if (!inPlay || !rb || !target) return;
  // A popup holds the chase too.
  if ((p && p->gameOver) || play->paused()) {
    // A body keeps its last velocity, so returning without this would let the virus coast on
    // through a pause or after the run.
    rb->setVelocity({});
    return;
  }
  eng::Vec3 to = target->position() - transform().position();
  to.y = 0;  // the field is flat
  const float speed = static_cast<float>(eng::Random::global().range(4, 6));
  // Right on top of the hero there is no direction to normalize, so the virus stands still for
  // that step.
  rb->setVelocity(to.length() > 1e-4f ? to.normalized() * speed : eng::Vec3{});
}

void VirussMove::update() {
  const PlayerVirusController* p = playerController.get();
  if (!inPlay || (p && p->gameOver) || play->paused()) return;
  if (eng::Transform* l = look.get()) l->rotate({0, 0, spin * eng::Time::deltaTime()});
}

}  // namespace calmora
