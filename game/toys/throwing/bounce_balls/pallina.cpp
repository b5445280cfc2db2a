/*
 * Turns a ball's impact into a sound, a buzz and figure counts, judging loudness and wall contact
 * separately.
 */
#include "game/toys/throwing/bounce_balls/pallina.h"

#include "engine/physics2d/collision2d.h"
#include "engine/scene/game_object.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/common/buzz_gate.h"

namespace calmora {

void Pallina::onCollisionEnter2D(const eng::Collision2D& collision) {
  if (!play) return;
  const float s = collision.relativeVelocity.length();
  if (s > sogliaRumore) {
    play->sfx(suono, {.volume = volumeFor(s), .randomPitch = 0.28f});
    play->figures().add("clicks");
  }
  // A wall buzzes even when the touch is too soft to hear.
  if (collision.gameObject && collision.gameObject->compareTag("Wall")) {
    // A refused buzz still counts as a wall hit; with no gate set, every wall hit buzzes.
    if (!gate || gate->take()) play->buzz();
    play->figures().add("wallHits");
  }
}

}  // namespace calmora
