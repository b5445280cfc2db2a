/*
 * Turns a knock on the glass into the drop sound, a relax step, one running bead and a count under
 * "drips".
 */
#include "game/toys/food/glass_water/glass_of_water_controller.h"

#include "engine/physics2d/collision2d.h"
#include "engine/scene/game_object.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/food/glass_water/water_beads.h"

namespace calmora {

void GlassOfWaterController::onCollisionEnter2D(const eng::Collision2D& collision) {
  // A collision that carries no game object still counts as a knock.
  if (!play || (collision.gameObject && collision.gameObject->compareTag("Hole"))) return;
  play->sfx(drop, {.volume = 0.5f, .randomPitch = 0.1f});
  play->relax();
  if (auto* beads = getComponent<WaterBeads>()) beads->runOne();
  play->figures().add("drips");
}

}  // namespace calmora
