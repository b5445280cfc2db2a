#include "game/toys/destruction/rock_throw/rock_throw_controller.h"

#include "engine/core/random.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/text_mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/destruction/rock_throw/rock_tr_controller.h"

#include <cmath>
#include <string>

namespace calmora {

void RockThrowController::start() {
  if (auto* r = rockTrController.get()) r->rockThrowController = this;
  serve();
}

void RockThrowController::update() {
  const float dt = eng::Time::deltaTime();
  if (serveIn_ >= 0 && (serveIn_ -= dt) < 0) serve();
  // The buoy bobs on the water and leans over when hit ("FallDown"), easing either way.
  bob_ += dt;
  fall_ += ((isFallBoaSs ? 1.0f : 0.0f) - fall_) * std::min(1.0f, dt * 5);
  if (auto* b = boaBody.get())
    b->setLocalEulerAngles({6 * std::sin(bob_ * 1.3f), 0, 82 * fall_ + 4 * std::sin(bob_ * 1.7f)});
  if (play->paused()) return;
  std::optional<Flick> f = flicks_.read(play->fingers(), !isMoved);
  if (f && !isMoved) AddForceMove(f->vector.x, f->length);
}

void RockThrowController::AddForceMove(float dx, float d) {
  RockTrController* stone = rockTrController.get();
  eng::Rigidbody* body = stone ? stone->rock.get() : nullptr;
  if (!body) return;
  body->addForce({dx, 150, 1.5f * d});
  // A flat stone thrown well spins about its own axis.
  body->setAngularVelocity({0, 14, 0});
  stone->countJump = d < 166 ? 1 : (d < 332 ? 2 : 3);
  play->sfx(swishRock, {.volume = 0.9f, .randomPitch = 0.1f});
  play->figures().add("throws");
  if (auto* t = tut.get()) t->setActive(false);
  isMoved = true;
  serveIn_ = 3;
}

void RockThrowController::serve() {
  RockTrController* stone = rockTrController.get();
  if (eng::Rigidbody* body = stone ? stone->rock.get() : nullptr) {
    body->transform().setPosition(transform().transformPoint(stoneAt));
    body->transform().setRotation(eng::Quat::identity());
    body->setVelocity({});
    body->setAngularVelocity({});
    body->setUseGravity(true);
    body->setDrag(0.05f);
    body->setAngularDrag(0.05f);
    if (auto* col = stone->meshCollider.get()) col->setTrigger(false);
    stone->isPoint = false;
    stone->isRoi = false;
    stone->sunk = false;
    stone->countJump = 3;
  }
  if (isFallBoaSs) {
    if (auto* b = boa.get()) b->setLocalPosition({eng::Random::global().range(-3.0f, 3.0f), 0, 0});
    isFallBoaSs = false;
  }
  isMoved = false;
}

void RockThrowController::hit() {
  ++score;
  if (auto* t = txtScore.get()) t->text = std::to_string(score);
  isFallBoaSs = true;
  play->buzz();
  play->figures().set("hits", score);
  play->countAction();
}

}  // namespace calmora
