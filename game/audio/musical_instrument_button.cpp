/*
 * Polls the single touch each update, projects it into the world and plays the note when the
 * topmost hit is this key's collider. The vibr flag remembers that the finger is already on the
 * key, so holding it does not retrigger. PlayNote then drives the pulse, the sound channels and
 * the relax meter.
 */
#include "game/audio/musical_instrument_button.h"

#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/particle_system.h"
#include "game/audio/sound_manager.h"
#include "game/audio/vibration_controller.h"
#include "game/services/hub_bridge.h"

namespace calmora {

void MusicalInstrumentButton::update() {
  if (eng::Input::touchCount() != 1) return;
  eng::Touch touch = eng::Input::getTouch(0);
  if (eng::Camera* cam = eng::Camera::main()) {
    eng::Vec3 p = cam->screenToWorldPoint({touch.position.x, touch.position.y, 0});
    eng::Collider2D* under = eng::Physics2D::overlapPoint({p.x, p.y});
    if (under && under == myCollider.get()) {
      if (!vibr) {
        vibr = true;
        if (eng::GameObject* fx = particle.get()) {
          fx->transform().setPosition({p.x, p.y, -2});
          fx->setActive(true);
          if (auto* ps = fx->getComponent<eng::ParticleSystem>()) ps->restart();
        }
        PlayNote();
      }
    } else {
      vibr = false;
    }
  }
  // Needed because once the finger is gone the touch count test returns early, and a second tap on
  // the key would otherwise stay silent.
  if (touch.phase == eng::TouchPhase::Ended) vibr = false;
}

void MusicalInstrumentButton::PlayNote() {
  if (auto* v = eng::service<VibrationController>()) v->Vibrate();
  if (auto* sm = SoundManager::Instance()) {
    sm->Play(sound, pitch, 0, 0.7f, 0, false);
    // The second voice is added only if channel 0 is really playing after the first call.
    if (sm->canali.size() > 1 && sm->canali[0] && sm->canali[0]->isPlaying()) sm->Play(sound, pitch, 0, 0.7f, 1, false);
  }
  eng::service<HubBridge>()->relax(1, true, 0.2f);
}

}  // namespace calmora
