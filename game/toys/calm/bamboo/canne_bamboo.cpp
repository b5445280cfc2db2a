/*
 * Filters collisions on one tube by speed and turns those that pass into sound, buzz, relax
 * progress and a "chimes" count.
 */
#include "game/toys/calm/bamboo/canne_bamboo.h"

#include "engine/physics2d/collision2d.h"
#include "engine/scene/game_object.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/common/buzz_gate.h"

namespace calmora {

void CanneBamboo::onCollisionEnter2D(const eng::Collision2D& collision) {
  const float speed = collision.relativeVelocity.length();
  if (!play || speed <= noiseThreshold) return;
  // Speed 2.5 plays at volume 0.5.
  play->sfx(sound, {.volume = speed / 5, .randomPitch = randomPitch});
  // Without a gate, each knock buzzes.
  if (!gate || gate->take()) play->buzz();
  play->relax();
  play->figures().add("chimes");
}

}  // namespace calmora
