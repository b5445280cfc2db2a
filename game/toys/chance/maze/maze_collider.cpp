/*
 * Watches for the ball in the goal and sets reached_, which the next update turns into a new maze
 * and the counts.
 */
#include "game/toys/chance/maze/maze_collider.h"

#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/chance/maze/maze_map.h"

namespace calmora {

void MazeCollider::onTriggerEnter2D(eng::Collider2D& other) {
  MazeMap* maze = labirinto.get();
  // While reached_ is set, further contacts are ignored, so one goal can't play the jingle twice.
  if (!maze || reached_ || other.attachedRigidbody() != maze->pallina.get()) return;
  reached_ = true;
  if (play) play->sfx(suonoVittoria);
}

void MazeCollider::update() {
  if (!reached_) return;
  reached_ = false;
  if (auto* maze = labirinto.get()) maze->GeneraPuzzle();
  if (!play) return;
  play->countAction();
  play->figures().add("goals");
}

}  // namespace calmora
