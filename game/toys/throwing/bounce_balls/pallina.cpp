#include "game/toys/throwing/bounce_balls/pallina.h"

#include "engine/physics2d/collision2d.h"
#include "engine/scene/game_object.h"
#include "game/app/play/toy_figures.h"
#include "game/audio/sound_manager.h"
#include "game/audio/vibration_controller.h"

namespace calmora {

void Pallina::onCollisionEnter2D(const eng::Collision2D& collision) {
  const float s = collision.relativeVelocity.length();
  auto* figures = gameObject().getComponentInParent<ToyFigures>();
  if (s > sogliaRumore) {
    if (auto* sm = SoundManager::Instance()) sm->Play(suono, 1, 0.28f, volumeFor(s), 0, false);
    if (figures) figures->add("clicks");
  }
  // A wall buzzes even when the touch is too soft to hear.
  if (collision.gameObject && collision.gameObject->compareTag("Wall")) {
    if (auto* v = VibrationController::instance()) v->Vibrate();
    if (figures) figures->add("wallHits");
  }
}

}  // namespace calmora
