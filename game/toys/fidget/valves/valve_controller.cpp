/*
 * Puts the chosen metal on the taps' renderers and drives the timed model offer.
 */
#include "game/toys/fidget/valves/valve_controller.h"

#include "engine/render/components/mesh_renderer.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"

namespace calmora {

void ValveController::update() {
  if (play && !play->paused()) play->modelOfferByTime();
}

void ValveController::ShowDesign(int id) {
  // An id with no metal is ignored, which leaves the old design and its figure in place.
  if (id < 0 || id >= static_cast<int>(sprites.size())) return;
  design = id;
  for (auto& r : valves)
    if (eng::MeshRenderer* m = r.get()) m->setSharedMaterial(sprites[static_cast<size_t>(id)]);
  if (play) play->figures().set("design", id);
}

}  // namespace calmora
