#include "game/toys/food/glass_water/glass_of_water_controller.h"

#include "engine/physics2d/collision2d.h"
#include "engine/scene/game_object.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/app/play/toy_figures.h"
#include "game/audio/sound_manager.h"
#include "game/toys/food/glass_water/water_beads.h"

namespace calmora {

void GlassOfWaterController::onCollisionEnter2D(const eng::Collision2D& collision) {
  if (collision.gameObject && collision.gameObject->compareTag("Hole")) return;
  if (auto* sm = SoundManager::Instance()) sm->Play(drop, 1, 0.1f, 0.5f, 2, false);
  if (auto* m = CanvasProcessRelax::instance()) m->SetRelax(1, true, 0.2f);
  if (auto* beads = getComponent<WaterBeads>()) beads->runOne();
  if (auto* f = gameObject().getComponentInParent<ToyFigures>()) f->add("drips");
}

}  // namespace calmora
