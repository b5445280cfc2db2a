#include "game/toys/throwing/billiard/ball_bia.h"

#include "engine/physics3d/collider.h"
#include "engine/physics3d/collision3d.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/time/time_state.h"
#include "game/toys/throwing/billiard/billiard.h"

namespace calmora {

void BallBIA::hush() {
  isPauseMusic = true;
  muteFor_ = 0.5f;
}

void BallBIA::update() {
  if (isPauseMusic && (muteFor_ -= eng::Time::deltaTime()) <= 0) isPauseMusic = false;
}

void BallBIA::onTriggerEnter(eng::Collider& other) {
  // Only the pockets are trigger volumes that take a ball.
  if (other.gameObject().tag() != "Hole") return;
  Billiard* t = table.get();
  if (!t) return;
  auto* body = getComponent<eng::Rigidbody>();
  if (gameObject().tag() == "BallCulbe") t->cueScratched();
  else if (body) t->pocketed(*body);
}

void BallBIA::onCollisionEnter(const eng::Collision3D& c) {
  if (isPauseMusic) return;
  // The cloth under a ball is no click; a hop back onto it is not either.
  if (c.gameObject && c.gameObject->tag() == "Felt") return;
  if (Billiard* t = table.get()) t->PlayAudio(c.relativeVelocity.length());
}

}  // namespace calmora
