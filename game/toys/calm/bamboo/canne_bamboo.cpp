#include "game/toys/calm/bamboo/canne_bamboo.h"

#include "engine/physics2d/collision2d.h"
#include "engine/scene/game_object.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/app/play/toy_figures.h"
#include "game/audio/sound_manager.h"
#include "game/audio/vibration_controller.h"

namespace calmora {

void CanneBamboo::onCollisionEnter2D(const eng::Collision2D& collision) {
  const float speed = collision.relativeVelocity.length();
  if (speed <= noiseThreshold) return;
  if (auto* sm = SoundManager::Instance()) sm->Play(sound, 1, randomPitch, speed / 5, 0, false);
  if (auto* v = VibrationController::instance()) v->Vibrate();
  if (auto* m = CanvasProcessRelax::instance()) m->SetRelax(1, true, 0.2f);
  if (auto* f = gameObject().getComponentInParent<ToyFigures>()) f->add("chimes");
}

}  // namespace calmora
