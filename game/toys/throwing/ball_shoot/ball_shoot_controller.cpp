/*
 * Runs the shooting loop over a pool of reused balls. A flick read in update() goes to shoot(),
 * which pushes the waiting ball and starts cleanUp(); that routine places the next ball and later
 * parks the shot one. isMoved says the shooting spot is free, while a ball's isAddForce says it
 * has been shot, which the bounce sound and the hoop trigger both check.
 */
#include "game/toys/throwing/ball_shoot/ball_shoot_controller.h"

#include "engine/physics3d/collider.h"
#include "engine/physics3d/collision3d.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/time/time_state.h"
#include "engine/tween/tween_ops.h"
#include "game/app/play/toy_figures.h"
#include "game/toys/common/contact_shadow.h"
#include "game/app/play/toy_play.h"

#include <algorithm>

namespace calmora {

// Shots at 0, 0.5 and so on up to 3 s put seven balls out before the first is parked, and the
// eighth is the one waiting.
void BallShootController::start() {
  // Eight balls take turns: a shot ball stays 3.25 s and shots are half a second apart.
  if (eng::Rigidbody* tmpl = ball.get()) pool_.fill(tmpl->gameObject(), transform(), 8, shelfAt);
  balls.reserve(pool_.copies().size());
  for (const auto& c : pool_.copies()) addContactShadow(transform(), c->transform(), 0, 0.32f, 4);
  index = 0;
  createLayout();
  spawnBall();
}

void BallShootController::createLayout() {
  if (static_cast<size_t>(index) >= types.size()) return;
  eng::GameObject* tmpl = types[static_cast<size_t>(index)].get();
  if (!tmpl) return;
  auto& layout = world().instantiate(*tmpl, &transform());
  layout.transform().setLocalPosition(layoutAt);
  layout.transform().setLocalRotation(eng::Quat::identity());
  layout.setActive(true);
  // Nets in a fresh copy are pointed at this controller here; without it a basket would swing the
  // net but not be counted.
  for (HoopNet* n : layout.getComponentsInChildren<HoopNet>()) n->toy = this;
  type = &layout;
  play->figures().set("layout", index);
}

void BallShootController::update() {
  // The button's icon turns on, a slow reminder that it changes the hoops.
  if (auto* icon = ImgBtnRotate.get())
    icon->rotate({0, 0, 1}, -10 * eng::Time::fixedDeltaTime(), eng::Space::Self);
  timeRate += eng::Time::deltaTime();
  std::optional<Flick> f = flicks_.read(play->fingers(), timeRate >= timeSpawnBall && !play->paused());
  if (f) {
    // ballSp still names the shot ball until the next is placed, so the flag keeps one ball from
    // being shot twice.
    if (auto* b = ballSp.get(); b && !b->getComponent<BallShoot>()->isAddForce) shoot(*f);
  }
}

void BallShootController::spawnBall() {
  // Allows one waiting ball at a time. If the pool has none to give, isMoved stays true and a
  // later call can try again.
  if (!isMoved) return;
  eng::GameObject* b = pool_.take(transform().transformPoint(ballAt), eng::Quat::identity());
  if (!b) return;
  ballSp = b->getComponent<eng::Rigidbody>();
  // A reused ball still carries the flag from its last shot.
  if (auto* s = b->getComponent<BallShoot>()) s->isAddForce = false;
  balls.emplace_back(b);
  isMoved = false;
}

void BallShootController::shoot(const Flick& flick) {
  eng::Rigidbody* body = ballSp.get();
  if (!body) return;
  direction = {flick.vector.x, flick.vector.y, 0};
  dis = flick.length;
  // Up and forward get the same push, so a straight flick with dis 200 and force 1 pushes 200 each
  // way, 45 degrees upward.
  body->addForce({force * direction.x, dis * force, dis * force});
  body->setAngularVelocity({-6, 0, 0});  // backspin, as a shooter's wrist gives it
  body->getComponent<BallShoot>()->isAddForce = true;
  isMoved = true;
  timeRate = 0;
  play->figures().add("shots");
  startRoutine(cleanUp(&body->gameObject(), pool_.turn(body->gameObject())));
}

eng::Routine BallShootController::cleanUp(eng::Ref<eng::GameObject> shot, unsigned turn) {
  play->sfx(swish, {.volume = 1, .randomPitch = 0.1f});
  play->relax();
  co_await eng::seconds(timeSpawnBall * 0.5f);
  // Does nothing if NextLevel() has already placed a ball during the wait, since isMoved is then
  // false.
  spawnBall();
  co_await eng::seconds(3);
  // The ball may have been parked by NextLevel() and taken again during the wait; a different turn
  // means it belongs to a newer shot and must stay.
  if (auto* s = shot.get(); s && pool_.turn(*s) == turn) {
    std::erase_if(balls, [s](const eng::Ref<eng::GameObject>& b) { return !b || b.get() == s; });
    pool_.park(*s);
  }
}

void BallShootController::NextLevel() {
  if (auto* t = type.get()) world().destroy(*t);
  index = index >= 2 ? 0 : index + 1;
  createLayout();
  pool_.parkAll();
  balls.clear();
  // The waiting ball was just parked with the rest, so the spot is marked free or spawnBall()
  // would return at once.
  isMoved = true;
  spawnBall();
}

void BallShootController::basket() {
  play->sfx(netSound, {.volume = 0.9f, .randomPitch = 0.1f});
  play->figures().add("baskets");
}

void BallShoot::onCollisionEnter(const eng::Collision3D& c) {
  if (!isAddForce) return;
  const float now = static_cast<float>(eng::Time::time());
  // last_ moves only when a sound plays, so soft or rapid contacts do not extend the 0.08 s gap.
  if (now - last_ < 0.08f || c.relativeVelocity.length() < 0.8f) return;
  last_ = now;
  if (auto* toy = gameObject().getComponentInParent<BallShootController>()) toy->play->sfx(dropBall, {.volume = 0.5f, .randomPitch = 0.1f});
}

void HoopNet::onTriggerEnter(eng::Collider& other) {
  eng::Rigidbody* body = other.attachedRigidbody();
  if (!body) return;
  auto* shot = body->getComponent<BallShoot>();
  // Only a ball dropping in from above the hoop counts, not one coming in from the side or below.
  if (!shot || !shot->isAddForce || body->velocity().y > 0) return;
  // The ball's centre must still be at least 0.05 above the trigger's own position, which rules
  // out one that rose from below and is already falling.
  if (body->position().y < transform().position().y + 0.05f) return;
  if (auto* n = net.get()) eng::tween::joltScale(*n, {0.12f, -0.18f, 0.12f}, 0.6f, 6, 0.6f);
  if (auto* t = toy.get()) t->basket();
}

}  // namespace calmora
