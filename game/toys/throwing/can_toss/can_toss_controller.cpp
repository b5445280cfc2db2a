#include "game/toys/throwing/can_toss/can_toss_controller.h"

#include "engine/audio/components/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics3d/collision3d.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/text_mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/common/contact_shadow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace calmora {

void formatWind(float strength, std::array<char, 16>& out) {
  const float r = std::round(std::fabs(strength) * 100) / 100;
  std::snprintf(out.data(), out.size(), "%.2f", static_cast<double>(r));
  // "2.50" reads "2.5" and "3.00" reads "3", as the number's own text would.
  std::string_view s(out.data());
  size_t end = s.size();
  while (end > 0 && out[end - 1] == '0') --end;
  if (end > 0 && out[end - 1] == '.') --end;
  out[end] = '\0';
}

int CanTossController::storedBest() const { return play ? play->storedInt(kBestKey) : 0; }

void CanTossController::start() {
  eng::Physics::setGravity({0, -20, 0});  // the launcher puts it back when the menu shows
  // Eight balls take turns; the ones on the floor stay until their turn comes round again.
  if (eng::Rigidbody* tmpl = ball.get()) pool_.fill(tmpl->gameObject(), transform(), 8, shelfAt);
  for (const auto& c : pool_.copies()) {
    if (auto* p = c->getComponent<PaperBallController>()) p->toy = this;
    addContactShadow(transform(), c->transform(), floorY + 0.01f, 0.8f, 7);
  }
  score = 0;
  hum_ = play->sfx(fanHum, {.volume = 0, .loop = true});
  showScores();
  spawn();
}

void CanTossController::onDestroy() { play->stop(hum_); }

void CanTossController::chooseWind() {
  const float strength = eng::Random::global().range(0.0f, 5.0f);
  const int side = eng::Random::global().range(0, 2);
  // The fan stands on the side it blows from: on the right it is mirrored and blows left.
  if (auto* f = fan.get()) {
    f->setLocalPosition(side == 1 ? fanAt : eng::Vec3{-fanAt.x, fanAt.y, fanAt.z});
    f->setLocalScale(side == 1 ? eng::Vec3{-1, 1, 1} : eng::Vec3{1, 1, 1});
  }
  // Shown and hidden by their renderers: switching objects on and off costs more than a frame's
  // worth of bookkeeping.
  if (auto* l = imageFanThrustLeft.get())
    if (auto* r = l->getComponent<eng::MeshRenderer>()) r->setEnabled(side == 1);
  if (auto* rt = imageFanThrustRight.get())
    if (auto* r = rt->getComponent<eng::MeshRenderer>()) r->setEnabled(side == 0);
  fanThrust = side == 1 ? -strength : strength;
  formatWind(strength, windText_);
  for (auto* t : {txtFanThrust.get(), txtFanThrust2.get()})
    if (t) t->text.assign(windText_.data());
  if (auto* h = hum_.get()) {
    h->volume = 0.08f + 0.1f * strength;
    h->pitch = 0.8f + 0.06f * strength;
  }
}

void CanTossController::spawn() {
  if (!isMoved) return;
  chooseWind();
  eng::GameObject* b = pool_.take(transform().transformPoint(ballAt), eng::Quat::identity());
  if (!b) {
    // Every ball is out: the oldest one thrown comes back to the hand.
    if (eng::GameObject* oldest = thrown_[nextThrown_].get()) pool_.park(*oldest);
    b = pool_.take(transform().transformPoint(ballAt), eng::Quat::identity());
  }
  if (!b) return;
  ballSp = b->getComponent<eng::Rigidbody>();
  if (auto* p = b->getComponent<PaperBallController>()) p->reset();
  isMoved = false;
}

void CanTossController::update() {
  // The fan's blades turn with the wind.
  bladeAngle_ += eng::Time::deltaTime() * (120 + 260 * std::fabs(fanThrust));
  if (auto* blades = fanBlades.get()) blades->setLocalEulerAngles({0, 0, std::fmod(bladeAngle_, 360.0f)});
  timeRate += eng::Time::deltaTime();
  if (play->paused()) return;
  std::optional<Flick> f = flicks_.read(play->fingers(), timeRate >= timeSpawnBall && !isMoved);
  if (f && !isMoved) throwBall(*f);
}

void CanTossController::throwBall(const Flick& flick) {
  eng::Rigidbody* body = ballSp.get();
  if (!body) return;
  direction = {flick.vector.x, flick.vector.y, 0};
  dis = flick.length;
  // Sideways with the swipe; up and forward always the same, so the aim is all in the side.
  body->addForce({direction.x, force, force});
  body->setAngularVelocity({-4, 0.5f * direction.x / 100, 0});
  isMoved = true;
  auto* p = body->getComponent<PaperBallController>();
  if (p) p->look = PaperBallController::Look::Rotate;
  thrown_[nextThrown_] = &body->gameObject();
  nextThrown_ = (nextThrown_ + 1) % thrown_.size();
  play->relax();
  play->figures().add("throws");
  startRoutine(flight(p, pool_.turn(body->gameObject())));
}

eng::Routine CanTossController::flight(eng::Ref<PaperBallController> shot, unsigned turn) {
  play->sfx(audioSwish, {.volume = 0.9f, .randomPitch = 0.1f});
  co_await eng::seconds(0.3f);
  if (auto* p = shot.get(); p && pool_.turn(p->gameObject()) == turn && !p->landed && !p->binned) p->isFan = true;
  co_await eng::seconds(2);
  spawn();
}

void CanTossController::putAway(eng::GameObject& b) { pool_.park(b); }

void CanTossController::inCan() {
  play->sfx(audioDin, {.volume = 1, .randomPitch = 0.04f});
  ++score;
  play->buzz();
  play->figures().add("inCan");
  if (play && score > storedBest()) play->storeInt(kBestKey, score);
  showScores();
}

void CanTossController::streakOver() {
  score = 0;
  showScores();
}

void CanTossController::showScores() {
  if (auto* t = txtScore.get()) t->text = std::to_string(score);
  const int best = storedBest();
  if (auto* t = txtBestScore.get()) t->text = std::to_string(best);
  play->figures().set("streak", score);
  play->figures().set("best", best);
}

void PaperBallController::reset() {
  isFan = false;
  landed = false;
  binned = false;
  look = Look::Idle;
  t_ = 0;
}

void PaperBallController::update() {
  if (binned) {
    // Onto the shelf once the physics step that saw it land in the bin has ended.
    binned = false;
    isFan = false;
    look = Look::Drop;
    if (auto* c = toy.get()) c->putAway(gameObject());
    return;
  }
  t_ += eng::Time::deltaTime();
  eng::Transform* c = crumple.get();
  if (!c) return;
  // Waiting, the ball sways a little in the hand; flying, it tumbles.
  if (look == Look::Idle) c->setLocalEulerAngles({6 * std::sin(t_ * 2.1f), 20 * std::sin(t_ * 0.9f), 4 * std::sin(t_ * 1.7f)});
  else if (look == Look::Rotate) c->rotate({1, 0.3f, 0}, 540 * eng::Time::deltaTime());
}

void PaperBallController::physicsUpdate() {
  CanTossController* c = toy.get();
  if (!isFan || !c) return;
  if (auto* body = getComponent<eng::Rigidbody>()) body->addForce({c->fanThrust * 3, 0, 0});
}

void PaperBallController::onCollisionEnter(const eng::Collision3D& hit) {
  CanTossController* c = toy.get();
  if (!hit.gameObject || !c || binned) return;
  const std::string& tag = hit.gameObject->tag();
  if (tag == "TrashCan") {
    binned = true;
    isFan = false;
    c->inCan();
    return;
  }
  const bool floor = tag == "PlaneBowling" || tag == "Ball";
  if (floor || tag == "Hole") {
    if (isFan || tag == "Hole") c->play->sfx(audioQuack, {.volume = 1, .randomPitch = 0.1f});
    look = Look::Drop;
    isFan = false;
    if (!landed) c->streakOver();
    landed = true;
    if (tag == "Hole") binned = true;
    return;
  }
  // The bin's rim or wall, the desk: a papery tap.
  const float now = static_cast<float>(eng::Time::time());
  if (look == Look::Idle || now - lastRustle_ < 0.1f || hit.relativeVelocity.length() < 1.5f) return;
  lastRustle_ = now;
  c->play->sfx(audioRustle, {.volume = std::min(1.0f, hit.relativeVelocity.length() / 8), .randomPitch = 0.12f});
}

}  // namespace calmora
