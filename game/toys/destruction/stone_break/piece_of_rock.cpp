/*
 * Turns a loose stone solid on its first contact with the ground and plays the knock.
 */
#include "game/toys/destruction/stone_break/piece_of_rock.h"

#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/scene/game_object.h"
#include "game/app/play/toy_play.h"
#include "game/toys/destruction/stone_break/plane_stone_drop.h"

namespace calmora {

void PieceOfRock::land(eng::Collider& other) {
  // Trigger stay can report the same contact repeatedly; landed_ lets only the first through.
  if (!isDrop || landed_ || !other.gameObject().compareTag("Wall")) return;
  landed_ = true;
  gameObject().setLayer(0);
  if (auto* c = getComponent<eng::Collider>()) c->setTrigger(false);
  if (auto* ground = other.gameObject().getComponent<PlaneStoneDrop>(); ground && play) {
    float speed = 0;
    if (auto* body = getComponent<eng::Rigidbody>()) speed = body->velocity().length();
    // Harder landings knock louder: 0.3 at rest, 0.8 at speed 4.
    play->sfx(ground->dropStoneClip, {.volume = 0.3f + speed / 8, .randomPitch = 0.15f});
  }
}

}  // namespace calmora
