#include "game/toys/chance/maze/maze_collider.h"

#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "game/app/orv_calmora_controller.h"
#include "game/app/play/toy_figures.h"
#include "game/audio/audio_controller.h"
#include "game/toys/chance/maze/maze_map.h"

namespace calmora {

void MazeCollider::onTriggerEnter2D(eng::Collider2D& other) {
  MazeMap* maze = labirinto.get();
  if (!maze || reached_ || other.attachedRigidbody() != maze->pallina.get()) return;
  reached_ = true;
  if (auto* audio = AudioController::instance()) audio->PlaySfx(suonoVittoria);
}

void MazeCollider::update() {
  if (!reached_) return;
  reached_ = false;
  if (auto* maze = labirinto.get()) maze->GeneraPuzzle();
  if (auto* hub = OrvCalmoraController::instance()) hub->CheckContinuePopupBuyCount();
  if (auto* f = gameObject().getComponentInParent<ToyFigures>()) f->add("goals");
}

}  // namespace calmora
