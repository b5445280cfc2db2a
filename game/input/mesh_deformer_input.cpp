/*
 * Turns touches that hit a collider into pushes on a single deformer, and runs the sound, relax
 * and buzz while isPlayClipMove is set. The deformer comes from a hit object and is then kept, so
 * later hits push it whatever they land on. The flag and timers are shared by all touches.
 */
#include "game/input/mesh_deformer_input.h"

#include "engine/input/input.h"
#include "engine/physics3d/physics.h"
#include "engine/render/components/camera.h"
#include "engine/scene/world.h"
#include "engine/time/time_state.h"
#include "game/audio/sound_manager.h"
#include "game/audio/vibration_controller.h"
#include "game/input/ray_query.h"
#include "game/services/hub_bridge.h"

namespace calmora {

namespace {
void stopSfx() {
  if (auto* s = SoundManager::Instance()) s->StopSFX();
}
}  // namespace

void MeshDeformerInput::update() {
  const float dt = eng::Time::deltaTime();
  // Counted down before the pause check, so the buzz lock also runs out during a pause.
  if (vibrationBlock_ > 0 && (vibrationBlock_ -= dt) <= 0) isVibrate = false;
  if (eng::service<HubBridge>()->paused()) {
    isPlayClipMove = false;
    stopSfx();
    return;
  }
  eng::Camera* cam = eng::Camera::main();
  if (!cam) return;
  for (int i = 0, n = eng::Input::touchCount(); i < n; ++i) {
    eng::Touch t = eng::Input::getTouch(i);
    eng::RaycastHit hit;
    if (raycastNearest(cam->screenPointToRay(t.position), eng::Physics::kInfinity, eng::kAllLayers, hit)) {
      if (t.phase == eng::TouchPhase::Began) isPlayClipMove = true;
      if (t.phase == eng::TouchPhase::Ended) {
        isPlayClipMove = false;
        stopSfx();
      }
      if (!deformer) {
        // The first hit only finds the deformer; pushing starts with the next frame.
        deformer = hit.transform->gameObject().getComponent<MeshDeformer>();
        // This also skips the sound, relax and buzz for the touch. If the object has no
        // MeshDeformer, the next hit searches again.
        continue;
      }
      // The point is lifted off the surface along the normal, so a push away from it presses the
      // mesh inward.
      deformer->AddDeformingForce(hit.point + hit.normal * forceOffset, force);
    }
    if (!isPlayClipMove) continue;
    if (auto* s = SoundManager::Instance()) s->Play(audioClippo, 1, 0.1f, 1, 0, true);
    // Added once per touch: two pressing touches fill the default 0.5 s in 0.25 s.
    timeCountRelax += dt;
    if (timeCountRelax >= timeRelax) {
      timeCountRelax = 0;
      eng::service<HubBridge>()->relax(1, true, 0.2f);
    }
    if (!isVibrate) {
      if (auto* v = eng::service<VibrationController>()) v->Vibrate();
      isVibrate = true;
      vibrationBlock_ = 0.05f;
    }
  }
}

void MeshDeformerInput::onDestroy() {
  // At teardown the sound channels may be gone already.
  if (!world().tearingDown()) stopSfx();
}

}  // namespace calmora
