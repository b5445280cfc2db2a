/*
 * Answers collisions with sound, vibration and relax points, while the trigger callbacks keep the
 * flag that decides whether a knock earns those points.
 */
#include "game/toys/common/rumore_3d.h"

#include "engine/core/random.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/collision3d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/app/play/toy_play.h"
#include "game/toys/common/buzz_gate.h"

namespace calmora {

void Rumore3D::onCollisionEnter(const eng::Collision3D& collision) {
  const float speed = collision.relativeVelocity.length();
  // A knock at or below the threshold stops here, so it neither buzzes nor scores.
  if (!play || speed <= sogliaRumore || suoni.empty()) return;
  auto& rnd = eng::Random::global();
  play->sfx(suoni[static_cast<size_t>(rnd.range(0, static_cast<int>(suoni.size())))],
            {.volume = speed / 5, .randomPitch = 0.28f});
  // The gate is asked last, so a knock that could not buzz anyway does not use up its turn.
  if (!noVibrazione && transform().position().y > 0.3f && (!gate || gate->take())) play->buzz();
  if (isPoint) play->relax();
}

void Rumore3D::onTriggerEnter(eng::Collider& other) {
  if (other.gameObject().compareTag("Point")) isPoint = true;
}

void Rumore3D::onTriggerExit(eng::Collider& other) {
  if (other.gameObject().compareTag("Point")) isPoint = false;
}

}  // namespace calmora
