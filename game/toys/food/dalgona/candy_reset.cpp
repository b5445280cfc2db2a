#include "game/toys/food/dalgona/candy_reset.h"

#include "engine/physics3d/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/food/dalgona/tach_keo_controller.h"

namespace calmora {

void CandyReset::start() {
  if (CandyCell* c = cell.get()) {
    home = c->transform().position();
    homeRotation = c->transform().rotation();
  }
}

void CandyReset::update() {
  CandyCell* c = cell.get();
  if (!c || !c->loose || (play && play->paused())) return;
  if (wait_ < 0) wait_ = 2;
  wait_ -= eng::Time::deltaTime();
  if (wait_ > 0) return;
  wait_ = -1;
  if (auto* body = c->getComponent<eng::Rigidbody>()) {
    body->setUseGravity(false);
    body->setKinematic(true);
    body->setVelocity({});
    body->setAngularVelocity({});
  }
  c->transform().setPositionAndRotation(home, homeRotation);
  c->colliders.clear();
  for (auto& p : pieces)
    if (eng::GameObject* o = p.get()) {
      o->setActive(true);
      c->colliders.push_back(o);
    }
  c->loose = false;
  if (TachKeoController* k = controller.get()) k->ClearLines();
  if (play) play->figures().add("candies");
}

}  // namespace calmora
