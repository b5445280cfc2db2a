/*
 * Turns flicks into kicks and goals into score. update() passes a flick to kick() when the waiting
 * ball is still unkicked; kick() starts cleanUp(), which places the next ball through spawn() and
 * later parks the old one. The ball's own BallShootGoal reports back by calling goal(), and
 * spawn() resets its flags each time a ball is reused.
 */
#include "game/toys/throwing/goal_shoot/goal_shoot.h"

#include "engine/physics3d/collider.h"
#include "engine/physics3d/collision3d.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/text_mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/time/time_state.h"
#include "engine/tween/tween_ops.h"
#include "game/app/play/toy_figures.h"
#include "game/toys/common/contact_shadow.h"
#include "game/app/play/toy_play.h"

#include <string>

namespace calmora {

// With a kick every 0.5 seconds, at most seven kicked balls are out at once, and the waiting one
// makes eight.
void GoalShoot::start() {
  // Eight balls take turns: a kicked ball stays 3.25 s and kicks are half a second apart.
  if (eng::GameObject* tmpl = ballPf.get()) pool_.fill(*tmpl, transform(), 8, shelfAt);
  for (const auto& c : pool_.copies()) {
    if (auto* g = c->getComponent<BallShootGoal>()) g->goalShoot = this;
    addContactShadow(transform(), c->transform(), 0, 0.36f, 3);
  }
  spawn();
}

void GoalShoot::update() {
  if (score != shown_) {
    shown_ = score;
    if (auto* t = showPoint.get()) t->text = std::to_string(score);
    play->figures().set("goals", score);
  }
  // The score above still refreshes during a pause, but timeRate stands still, so paused time does
  // not count towards the next kick.
  if (play->paused()) return;
  timeRate += eng::Time::deltaTime();
  std::optional<Flick> f = flicks_.read(play->fingers(), timeRate >= timeSpawnBall);
  if (f) {
    auto* b = ballSp.get();
    auto* g = b ? b->getComponent<BallShootGoal>() : nullptr;
    if (g && !g->isAddForce) kick(*f);
  }
  dis = 0;
}

void GoalShoot::spawn() {
  if (!isMoved) return;
  eng::GameObject* b = pool_.take(transform().transformPoint(posSpawnNew), eng::Quat::identity());
  if (!b) return;
  ballSp = b->getComponent<eng::Rigidbody>();
  if (auto* g = b->getComponent<BallShootGoal>()) {
    g->isAddForce = false;
    g->scored = false;
  }
  isMoved = false;
}

void GoalShoot::kick(const Flick& flick) {
  eng::Rigidbody* body = ballSp.get();
  if (!body) return;
  direction = {flick.vector.x, flick.vector.y, 0};
  dis = flick.length;
  body->addForce({force * direction.x, dis * force, dis * force});
  body->setAngularVelocity({3, 3, 3});
  // Relies on update() having found this component before it calls kick().
  body->getComponent<BallShootGoal>()->isAddForce = true;
  play->sfx(kickBall, {.volume = 1, .randomPitch = 0.1f});
  play->relax();
  play->figures().add("kicks");
  isMoved = true;
  timeRate = 0;
  // The turn is read now and handed to park() with the ball, so that call stays tied to this kick.
  startRoutine(cleanUp(&body->gameObject(), pool_.turn(body->gameObject())));
}

eng::Routine GoalShoot::cleanUp(eng::Ref<eng::GameObject> shot, unsigned turn) {
  co_await eng::seconds(timeSpawnBall * 0.5f);
  spawn();
  co_await eng::seconds(3);
  if (auto* s = shot.get()) pool_.park(*s, turn);
}

void GoalShoot::goal() {
  play->buzz();
  ++score;
  play->figures().set("goals", score);
  play->sfx(cheer, {.volume = 1, .randomPitch = 0.05f});
  play->countAction();
  if (auto* n = net.get()) eng::tween::joltScale(*n, {0, 0, 0.25f}, 0.8f, 6, 0.5f);
}

void BallShootGoal::onTriggerEnter(eng::Collider& other) {
  // One kick can enter the trigger several times; scored lets only the first through until spawn()
  // clears it.
  if (other.gameObject().tag() != "Point" || scored) return;
  scored = true;
  if (auto* g = goalShoot.get()) g->goal();
}

void BallShootGoal::onCollisionEnter(const eng::Collision3D& c) {
  // Contact with the penalty spot stays silent, so placing a ball on it makes no thump.
  if (!c.gameObject || c.gameObject->tag() == "SpawnPos") return;
  const float now = static_cast<float>(eng::Time::time());
  // One thump per bounce, not a drone of them while the ball rolls.
  if (now - last_ < 0.1f || c.relativeVelocity.length() < 1) return;
  last_ = now;
  if (auto* g = goalShoot.get()) g->play->sfx(g->kickBall, {.volume = 0.6f, .randomPitch = 0.1f});
}

}  // namespace calmora
