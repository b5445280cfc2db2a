/*
 * Watches the chunks until they are all loose, runs a countdown, then restores the candy in place.
 * The timer wait_ is also the state: negative while chunks still hold, zero or more once the shape
 * is out. The same objects are served again, so serve() relies on the poses taken in start() and
 * undoes what CandyCell and TachKeoController did to bodies, colliders, pieces and cracks.
 */
#include "game/toys/food/dalgona/candy_reset.h"

#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/food/dalgona/tach_keo_controller.h"

#include <cmath>

namespace calmora {

namespace {
constexpr float kServeAfter = 2;
constexpr float kSwell = 0.4f;  // the freed shape's moment of pride
}  // namespace

void CandyReset::start() {
  homes_.clear();
  for (auto& r : cells)
    if (CandyCell* c = r.get()) homes_.push_back({c->transform().position(), c->transform().rotation()});
}

void CandyReset::update() {
  if (cells.empty() || (play && play->paused())) return;
  if (wait_ < 0) {
    for (auto& r : cells)
      if (CandyCell* c = r.get(); !c || !c->loose) return;
    wait_ = kServeAfter;
    if (play) {
      play->sfx(freed, {.volume = 0.8f});
      play->figures().add("shapes");
    }
  }
  wait_ -= eng::Time::deltaTime();
  if (eng::Transform* s = shape.get()) {
    // t climbs as wait_ falls: at wait_ 1.8, t is 0.2, the sine is 1 and the scale peaks at 1.08.
    const float t = kServeAfter - wait_;
    const float k = t < kSwell ? 1 + 0.08f * std::sin(3.14159265f * t / kSwell) : 1;
    s->setLocalScale({k, k, 1});
  }
  if (wait_ > 0) return;
  wait_ = -1;
  serve();
}

void CandyReset::serve() {
  for (std::size_t i = 0; i < cells.size() && i < homes_.size(); ++i) {
    CandyCell* c = cells[i].get();
    if (!c) continue;
    if (auto* body = c->getComponent<eng::Rigidbody>()) {
      body->setUseGravity(false);
      body->setKinematic(true);
      body->setVelocity({});
      body->setAngularVelocity({});
    }
    if (auto* col = c->getComponent<eng::Collider>()) col->setTrigger(false);
    c->transform().setPositionAndRotation(homes_[i].position, homes_[i].rotation);
    c->colliders.clear();
    c->loose = false;
  }
  // Refills the lists in the same call that cleared loose, because a chunk with loose false and an
  // empty list drops on its next update.
  for (auto& p : pieces) {
    eng::GameObject* o = p.get();
    if (!o) continue;
    o->setActive(true);
    if (auto* cc = o->getComponent<CandyCollider>()) {
      if (CandyCell* c = cc->candyCell.get()) c->colliders.push_back(o);
      if (eng::GameObject* s = cc->split.get()) s->setActive(false);
    }
  }
  if (eng::Transform* s = shape.get()) s->setLocalScale({1, 1, 1});
  if (TachKeoController* k = controller.get()) k->ClearLines();
  if (play) play->figures().add("candies");
}

}  // namespace calmora
