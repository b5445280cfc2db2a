#include "game/toys/destruction/rock_throw/rock_tr_controller.h"

#include "engine/physics3d/collider.h"
#include "engine/physics3d/collision3d.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/destruction/rock_throw/pond_ripples.h"
#include "game/toys/destruction/rock_throw/rock_throw_controller.h"

namespace calmora {

void RockTrController::onCollisionEnter(const eng::Collision3D& c) {
  if (!c.gameObject || c.gameObject->tag() != "PlaneBowling" || sunk) return;
  RockThrowController* toy = rockThrowController.get();
  eng::Rigidbody* body = rock.get();
  if (!toy || !body) return;
  const eng::Vec3 at = body->position();
  if (auto* fx = fxWater.get()) {
    fx->transform().setPosition({at.x, waterY, at.z});
    fx->emit(countJump < 2 ? 26 : 14);
  }
  if (auto* r = ripples.get()) r->spawn(at, countJump < 2 ? 1.3f : 0.8f);
  if (countJump < 2) {
    // No skip left: through the surface.
    if (auto* col = meshCollider.get()) col->setTrigger(true);
    sunk = true;
    body->setDrag(3);
    body->setAngularDrag(3);
  } else {
    if (isRoi) {
      --countJump;
      body->addForce({0, 150, 0});
    }
    toy->play->figures().add("skips");
  }
  toy->play->sfx(sunk ? plop : splash, {.volume = 0.9f, .randomPitch = 0.12f});
  toy->play->relax();
  isRoi = true;
}

void RockTrController::onTriggerEnter(eng::Collider& other) {
  if (other.gameObject().tag() != "Point" || isPoint) return;
  isPoint = true;
  if (auto* toy = rockThrowController.get()) {
    toy->play->sfx(smallApplauso, {.volume = 1, .randomPitch = 0.05f});
    toy->hit();
  }
}

void RockTrController::update() {
  // Sunk out of sight: put it to rest until it is served again.
  eng::Rigidbody* body = rock.get();
  if (!sunk || !body || body->position().y > waterY - 2.5f) return;
  body->setVelocity({});
  body->setAngularVelocity({});
  body->setUseGravity(false);
}

}  // namespace calmora
