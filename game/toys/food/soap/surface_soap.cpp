/*
 * Answers a loose cube's hit on a wall with a random sideways impulse.
 */
#include "game/toys/food/soap/surface_soap.h"

#include "engine/core/random.h"
#include "engine/physics3d/collision3d.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/scene/game_object.h"

namespace calmora {

void SurfaceSoap::onCollisionEnter(const eng::Collision3D& collision) {
  if (!collision.gameObject || !collision.gameObject->compareTag("Wall")) return;
  auto* body = getComponent<eng::Rigidbody>();
  if (!body || body->isKinematic()) return;
  eng::Random& rng = eng::Random::global();
  // At the default force of 10 this is -20 to -10 along X and up to 20 either way along Z.
  body->addForce({rng.range(-2.0f, -1.0f) * force, 0, rng.range(-2.0f, 2.0f) * force}, eng::ForceMode::Impulse);
}

}  // namespace calmora
