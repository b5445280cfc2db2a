/*
 * Turns a hard enough impact into sound, relax and vibration; while the hub is paused, or at or
 * below the threshold, nothing happens.
 */
#include "game/audio/suono_on_collision.h"

#include "engine/core/random.h"
#include "engine/physics3d/collision3d.h"
#include "game/audio/sound_manager.h"
#include "game/audio/vibration_controller.h"
#include "game/services/hub_bridge.h"

namespace calmora {

void SuonoOnCollision::onCollisionEnter(const eng::Collision3D& collision) {
  auto& hub = *eng::service<HubBridge>();
  if (hub.paused()) return;
  float s = collision.relativeVelocity.length();
  // The negated form also rejects a NaN speed.
  if (!(s > sogliaRumore)) return;
  if (!suoni.empty()) {
    const auto& clip = suoni[static_cast<size_t>(eng::Random::global().range(0, static_cast<int>(suoni.size())))];
    // Speed 5 plays at volume 1; channel 0 is restarted, so a new hit cuts off the last.
    if (auto* sm = SoundManager::Instance()) sm->Play(clip, 1, randomPitch, s / 5, 0, false);
  }
  hub.relax(1, true, 0.2f);
  if (vibrazione)
    if (auto* v = eng::service<VibrationController>()) v->Vibrate();
}

}  // namespace calmora
