/*
 * Lets a kernel that hits something tagged "Metal" clink and report to its Popcorn, but only while
 * that owner still has the kernel in play.
 */
#include "game/toys/food/popcorn/seed.h"

#include "engine/physics2d/collision2d.h"
#include "engine/scene/game_object.h"
#include "game/app/play/toy_play.h"
#include "game/toys/food/popcorn/popcorn.h"

namespace calmora {

void Seed::onCollisionEnter2D(const eng::Collision2D& collision) {
  if (!collision.gameObject || !collision.gameObject->compareTag("Metal")) return;
  Popcorn* owner = popcorn.get();
  if (!owner || !owner->inPlay(gameObject())) return;
  if (play) play->sfx(sound);
  owner->Landed(gameObject());
}

}  // namespace calmora
