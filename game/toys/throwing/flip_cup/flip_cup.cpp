/*
 * Runs the cup flip from swipe to score. update() turns a flick into toss(), which starts
 * landing(); that routine waits, judges the cup, calls spawn() for the next one and then parks the
 * old one in the pool. isMoved ties them together: it is true while no cup stands ready, which is
 * when spawn() may place one, and false while a cup waits to be tossed.
 */
#include "game/toys/throwing/flip_cup/flip_cup.h"

#include "engine/physics3d/collision3d.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/text_mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/time/time_state.h"
#include "game/toys/common/contact_shadow.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace calmora {

bool FlipCup::upsideDown(eng::Quat q) { return std::abs(q.x) > 0.995f; }

void FlipCup::start() {
  // Two cups take turns: the next one stands ready while the last one still lies there.
  if (eng::Rigidbody* tmpl = ball.get()) cups_.fill(tmpl->gameObject(), transform(), 2, shelfAt);
  balls.reserve(cups_.copies().size());
  for (const auto& c : cups_.copies()) {
    if (auto* k = c->getComponent<FlipCupKnock>()) k->toy = this;
    addContactShadow(transform(), c->transform(), 0, 0.42f, 2.5f);
  }
  // Places a cup at once because isMoved starts out true.
  spawn();
  score = 0;
  if (auto* t = tut.get()) t->setActive(true);
  showScore();
}

void FlipCup::showScore() {
  if (score == shownScore_) return;
  shownScore_ = score;
  if (auto* t = showPoint.get()) t->text = std::to_string(score);
  play->figures().set("flips", score);
}

void FlipCup::update() {
  showScore();
  timeRate += eng::Time::deltaTime();
  // A popup on top stops a toss, like every other input of the game.
  std::optional<Flick> f = flicks_.read(play->fingers(), timeRate >= timeSpawnBall && !play->paused());
  if (FlickReader::anyRelease(play->fingers()))
    if (auto* t = tut.get()) t->setActive(false);
  if (f && !isMoved) toss(*f);
}

void FlipCup::spawn() {
  if (!isMoved) return;
  eng::GameObject* cup = cups_.take(transform().position() + spawnAt, eng::Quat::identity());
  if (!cup) return;
  ballSp = cup->getComponent<eng::Rigidbody>();
  if (auto* k = cup->getComponent<FlipCupKnock>()) k->tossed = false;
  balls.emplace_back(cup);
  isMoved = false;
}

void FlipCup::toss(const Flick& flick) {
  eng::Rigidbody* body = ballSp.get();
  if (!body) return;
  direction = {flick.vector.x, flick.vector.y, 0};
  dis = flick.length;
  // The sideways push comes from the flick's x, the lift and the forward push both from its
  // length: x 20 and length 100 give {6, 30, 30}.
  body->addForce({force * direction.x, dis * force, dis * force});
  body->setAngularVelocity(spin);
  if (auto* k = body->getComponent<FlipCupKnock>()) k->tossed = true;
  play->sfx(sound);
  play->relax();
  play->figures().add("tosses");
  isMoved = true;
  timeRate = 0;
  dis = 0;
  startRoutine(landing(&body->gameObject()));
}

// Holds a Ref since the cup may be gone after a wait. The two waits add up to 3 seconds, less than
// the 4 before another toss, so two cups are enough.
eng::Routine FlipCup::landing(eng::Ref<eng::GameObject> cup) {
  co_await eng::seconds(2);
  if (auto* c = cup.get()) {
    if (upsideDown(c->transform().rotation())) {
      ++score;
      play->sfx(scoreSound, {.volume = 1, .randomPitch = 0.05f});
    }
  }
  spawn();
  co_await eng::seconds(1);
  std::erase_if(balls, [&](const eng::Ref<eng::GameObject>& b) { return !b || b.get() == cup.get(); });
  if (auto* c = cup.get()) cups_.park(*c);
}

void FlipCupKnock::onCollisionEnter(const eng::Collision3D& c) {
  if (!tossed) return;
  const float now = static_cast<float>(eng::Time::time());
  // One knock per landing, not one per contact of a rolling rim.
  if (now - lastKnock_ < 0.12f || c.relativeVelocity.length() < 0.6f) return;
  lastKnock_ = now;
  // Impact speed over 4 sets the volume: 2 gives 0.5, anything under 1.2 gives 0.3, and 4 or more
  // gives 1.
  if (auto* t = toy.get()) t->play->sfx(t->landSound, {.volume = std::clamp(c.relativeVelocity.length() / 4, 0.3f, 1.0f), .randomPitch = 0.12f});
}

}  // namespace calmora
