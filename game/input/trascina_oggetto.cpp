/*
 * Places the target under touch 0 in every frame with a touch, even a still one. The buzz and
 * sound need the Moved phase, and play even when the camera or target is absent.
 */
#include "game/input/trascina_oggetto.h"

#include "engine/input/input.h"
#include "game/audio/sound_manager.h"
#include "game/audio/vibration_controller.h"

namespace calmora {

void TrascinaOggetto::start() {
  // A camera wired beforehand is kept; the main one is only the fallback.
  if (!teleCamera) teleCamera = eng::Camera::main();
}

void TrascinaOggetto::update() {
  if (eng::Input::touchCount() == 0) return;
  eng::Touch t = eng::Input::getTouch(0);
  bool moved = t.phase == eng::TouchPhase::Moved;
  if (vibrazione > 0 && moved)
    if (auto* v = eng::service<VibrationController>()) v->Vibrate();
  if (audioclip && moved)
    if (auto* s = SoundManager::Instance()) s->Play(audioclip, 1, 0.2f, 1, 1, true);
  eng::Camera* cam = teleCamera.get();
  eng::Transform* target = oggetto.get();
  if (!cam || !target) return;
  eng::Vec3 p = cam->screenToWorldPoint(eng::toVec3(t.position));
  p.z = z;
  target->setPosition(p);
}

}  // namespace calmora
