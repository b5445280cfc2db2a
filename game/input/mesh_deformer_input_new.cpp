/*
 * Pushes the MeshDeformerNew under the pointer while the button is held, looking it up on each
 * frame so that a press can slide between objects. The audio source's enabled flag doubles as the
 * pressing state: setSound writes it and the relax timer at the end of update reads it.
 */
#include "game/input/mesh_deformer_input_new.h"

#include "engine/input/input.h"
#include "engine/physics3d/physics.h"
#include "engine/render/components/camera.h"
#include "engine/time/time_state.h"
#include "game/audio/vibration_controller.h"
#include "game/input/mesh_deformer_new.h"
#include "game/input/ray_query.h"
#include "game/services/hub_bridge.h"

namespace calmora {

void MeshDeformerInputNew::setSound(bool on) {
  if (eng::AudioSource* s = audioInput.get()) s->setEnabled(on);
}

void MeshDeformerInputNew::update() {
  const float dt = eng::Time::deltaTime();
  if (vibrationBlock_ > 0 && (vibrationBlock_ -= dt) <= 0) isVibrate = false;
  if (eng::service<HubBridge>()->paused()) {
    setSound(false);
    return;
  }
  eng::Camera* cam = eng::Camera::main();
  if (cam && eng::Input::getMouseButton(0)) {
    eng::RaycastHit hit;
    if (raycastNearest(cam->screenPointToRay(eng::Input::mousePosition()), eng::Physics::kInfinity, eng::kAllLayers,
                       hit)) {
      if (auto* d = hit.transform->gameObject().getComponent<MeshDeformerNew>()) {
        d->AddDeformingForce(hit.point + hit.normal * forceOffset, force);
        setSound(true);
        if (enaVib && !isVibrate) {
          if (auto* v = eng::service<VibrationController>()) v->Vibrate();
          isVibrate = true;
          vibrationBlock_ = 0.05f;
        }
      } else {
        setSound(false);
      }
    }
  }
  // Outside the hit test, so that lifting the button mutes the sound even when the ray meets
  // nothing.
  if (eng::Input::getMouseButtonUp(0)) setSound(false);
  eng::AudioSource* s = audioInput.get();
  if (s && s->enabled()) {
    // The count survives between presses: with the default 0.5 s, two presses of 0.3 s earn one
    // relax call.
    countSoundPlay += dt;
    if (countSoundPlay >= timeSoundRelax) {
      countSoundPlay = 0;
      eng::service<HubBridge>()->relax(1, true, 0.2f);
    }
  }
}

}  // namespace calmora
