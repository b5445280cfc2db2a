/*
 * Runs a cycle of stand, flick, fly and replace for one bottle at a time. start fills a pool per
 * template and calls spawn; update turns a flick into launch, which scores at once and starts the
 * reset routine; reset shelves the flown bottle and calls spawn again. isMoved is true while no
 * bottle stands ready, which lets spawn act and keeps update from launching. BottleKnock only
 * plays landing sounds and has no part in the score.
 */
#include "game/toys/throwing/bottle_flip/bottle.h"

#include "engine/core/random.h"
#include "engine/physics3d/collision3d.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/text_mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/time/time_state.h"
#include "engine/tween/tween_ops.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"

#include <algorithm>
#include <string>

namespace calmora {

void Bottle::start() {
  // Two of each bottle take turns, so a launch makes and frees nothing.
  pools_.resize(bottle2.size());
  // Each kind waits 80 units further along z than the one before, so the third is shelved at z =
  // 160.
  for (size_t i = 0; i < bottle2.size(); ++i)
    if (eng::GameObject* t = bottle2[i].get())
      pools_[i].fill(*t, transform(), 2, shelfAt + eng::Vec3{0, 0, 80.0f * static_cast<float>(i)});
  for (auto& pool : pools_)
    for (const auto& c : pool.copies())
      for (BottleKnock* k : c->getComponentsInChildren<BottleKnock>()) k->toy = this;
  spawn();
}

void Bottle::update() {
  if (play->paused() || !cone) return;  // also no input: a popup covers the table
  showScore();
  timeRate += eng::Time::deltaTime();
  // A flick read while a bottle is out is dropped, not kept for the next one.
  std::optional<Flick> f = flicks_.read(play->fingers(), timeRate >= timeSpawnBall);
  if (f && !isMoved) launch(*f);
}

void Bottle::showScore() {
  if (score == shownScore_) return;
  shownScore_ = score;
  if (auto* t = showPoint.get()) t->text = std::to_string(score);
  play->figures().set("flips", score);
}

void Bottle::spawn() {
  if (!isMoved || pools_.empty()) return;
  kind_ = eng::Random::global().range(0, static_cast<int>(pools_.size()));
  eng::GameObject* b = pools_[static_cast<size_t>(kind_)].take(transform().position() + spawnAt, transform().rotation());
  if (!b) return;
  bottle1 = b;
  // The flying part is the body of the first child of the bottle's first child; it stands back
  // on its coaster, upright and still.
  eng::Transform* holder = b->transform().childCount() > 0 ? b->transform().child(0) : nullptr;
  eng::Transform* part = holder && holder->childCount() > 0 ? holder->child(0) : nullptr;
  coneSp = part ? &part->gameObject() : nullptr;
  cone = part ? part->gameObject().getComponent<eng::Rigidbody>() : nullptr;
  if (part) {
    part->setLocalPosition(restAt);
    part->setLocalRotation(eng::Quat::identity());
    // Undoes the shrink to 0.01 that reset left on a reused copy.
    if (part->childCount() > 0) part->child(0)->setLocalScale({1, 1, 1});
  }
  if (auto* body = cone.get()) {
    body->setVelocity({});
    body->setAngularVelocity({});
  }
  isMoved = false;
  // The bottle set out by start follows no throw, so it is not counted as an action.
  if (!first_) play->countAction();
  first_ = false;
  play->figures().add("bottles");
}

void Bottle::launch(const Flick& flick) {
  eng::Rigidbody* body = cone.get();
  if (!body) return;
  direction = {flick.vector.x, flick.vector.y, 0};
  dis = flick.length;
  body->setKinematic(false);
  // Only x follows the swipe's direction; up and forward both come from its length, so a length of
  // 100 at force 3 gives 300 each.
  body->addForce({force * direction.x, dis * force, dis * force});
  body->setAngularVelocity(tumble);
  isMoved = true;
  play->buzz();
  timeRate = 0;
  ++score;
  showScore();
  play->sfx(sound);
  play->relax();
  dis = 0;
  startRoutine(reset(bottle1, kind_));
}

eng::Routine Bottle::reset(eng::Ref<eng::GameObject> bottle, int kind) {
  // The flown bottle shrinks away over the last quarter second before it goes.
  co_await eng::seconds(0.75f);
  if (auto* part = coneSp.get(); part && part->transform().childCount() > 0)
    eng::tween::scale(*part->transform().child(0), 0.01f, 0.25f);
  co_await eng::seconds(0.25f);
  if (auto* part = coneSp.get()) {
    part->transform().setPosition(shelfAt + eng::Vec3{0, 1, -10});
    if (auto* body = part->getComponent<eng::Rigidbody>()) {
      body->setVelocity({});
      body->setAngularVelocity({});
    }
  }
  // With cone empty, update returns early, so no flick is read until spawn sets it again.
  cone.reset();
  co_await eng::seconds(1);
  if (auto* b = bottle.get()) pools_[static_cast<size_t>(kind)].park(*b);
  spawn();
}

void BottleKnock::onCollisionEnter(const eng::Collision3D& c) {
  const float now = static_cast<float>(eng::Time::time());
  const float speed = c.relativeVelocity.length();
  if (now - lastKnock_ < 0.12f || speed < 0.8f) return;
  lastKnock_ = now;
  // Speed 3 plays at 0.5; speed 0.8 would give 0.13 and is raised to 0.3, and 6 or more is full
  // volume.
  if (auto* t = toy.get()) t->play->sfx(t->landSound, {.volume = std::clamp(speed / 6, 0.3f, 1.0f), .randomPitch = 0.12f});
}

}  // namespace calmora
