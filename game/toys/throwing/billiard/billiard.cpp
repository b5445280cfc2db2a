/*
 * Turns a drag on the table into a cue ball shot and keeps the rack's count. OnPress opens an aim,
 * OnKeep recomputes direction and speed from the finger, and Lancia applies them and hides the
 * touch surface. The surface returns when physicsUpdate finds the cue ball still or when update's
 * timer runs out, whichever is first. BallBIA reports pockets and knocks from the balls; these
 * raise `countBall`, which physicsUpdate turns into a new rack and postUpdate into the card's
 * text. `play` must be set before start(), which already racks the balls.
 */
#include "game/toys/throwing/billiard/billiard.h"

#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/components/trail_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/input/toy_finger.h"
#include "game/toys/common/toy_space.h"
#include "game/toys/throwing/billiard/ball_bia.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace calmora {

namespace {

// Linear and unclamped: values outside the first range carry on past the second. min1 and max1
// must differ.
float mapRange(float v, float min1, float max1, float min2, float max2) {
  return (v - min1) / (max1 - min1) * (max2 - min2) + min2;
}

eng::Vec3 flat(eng::Vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

// Works out as 5 + 0.6 * pull: no pull gives 5, a pull of 5 gives 8, and the cap of 10 is reached
// at about 8.3.
float Billiard::shotForce(float pull) { return std::min(mapRange(2 * pull, 0, 10, 5, 8), 10.0f); }

void Billiard::start() {
  for (const auto& b : rack)
    if (auto* bia = b ? b->getComponent<BallBIA>() : nullptr) bia->table = this;
  if (auto* cue = ball.get())
    if (auto* bia = cue->getComponent<BallBIA>()) bia->table = this;
  countBall = 0;
  showAim(false);
  reRack();
  // reRack() has just added one; resetting afterwards keeps the opening rack out of the figure.
  play->figures().set("racks", 0);
}

// Showing brings up the arrow alone; the dotted line waits until OnKeep has a direction for it.
void Billiard::showAim(bool on) {
  if (auto* a = arrow.get()) a->gameObject().setActive(on);
  if (!on)
    if (auto* t = trajectory.get()) t->gameObject().setActive(false);
}

void Billiard::stopTimers() {
  surfaceIn_ = -1;
  clearTrail_ = false;
}

void Billiard::OnPress(const ToyFinger& tocco) {
  if (!tocco.onObject || play->paused()) return;
  isOnObject = true;
  showAim(true);
  if (auto* a = arrow.get()) a->setLocalScale({1, 1, 1});
  if (auto* t = trailRenderer.get()) t->clear();
  clearTrail_ = true;  // and once more next frame
}

void Billiard::OnKeep(const ToyFinger& tocco) {
  // A surface timer still running would stop the cue ball in the middle of this aim.
  stopTimers();
  eng::Rigidbody* cue = ball.get();
  eng::Camera* cam = camera.get();
  if (!isOnObject || !cue || !cam) return;
  // The finger on the table's plane through the ball: the pull runs from it to the ball.
  const eng::Vec3 at = cue->position();
  std::optional<eng::Vec3> finger = screenToPlane(*cam, tocco.position, at, {0, 1, 0});
  if (!finger) return;
  // With the ball at z = -2.5 and the finger at -4.5, dir is (0, 0, 2) and the force 6.2; the
  // arrow below is then stretched to 3.4.
  dir = flat(at - *finger);
  force = shotForce(dir.length());
  const float len = dir.length();
  if (auto* t = trajectory.get()) t->gameObject().setActive(len > 1e-4f);
  if (len <= 1e-4f) return;  // no direction yet: the finger is on the ball
  const eng::Vec3 aim = dir / len;
  if (auto* a = arrow.get()) {
    a->setPosition(at);
    a->setLocalScale({1, 1, mapRange(force, 5, 8, 1, 7)});
    a->setRotation(eng::Quat::lookRotation(aim * -1.0f, {0, 1, 0}));
  }
  if (auto* t = trajectory.get()) {
    t->setPosition(at);
    t->setRotation(eng::Quat::lookRotation(aim, {0, 1, 0}));
  }
}

void Billiard::Lancia(const ToyFinger& tocco) {
  // A pause or the toy going away took the finger: drop the aim, start nothing (the scene may be
  // on its way out).
  if (tocco.canceled) {
    isOnObject = false;
    showAim(false);
    return;
  }
  eng::Rigidbody* cue = ball.get();
  const bool aimed = isOnObject;
  isOnObject = false;
  showAim(false);
  // A pull with no direction (the finger let go on the ball) shoots nothing.
  if (aimed && tocco.onObject && cue && dir.length() > 1e-4f) {
    // Sets the speed outright, so the ball's mass and any earlier motion play no part.
    cue->setVelocity(dir.normalized() * force);
    play->figures().add("shots");
  }
  // The surface timer: while the cue ball rolls the table takes no aim, for 7.5 s at most.
  surfaceIn_ = -1;
  if (!cue || cue->velocity().length() <= 0) return;
  if (auto* t = trigger.get()) t->setActive(false);
  surfaceIn_ = kRollSeconds;
}

void Billiard::update() {
  if (clearTrail_) {
    clearTrail_ = false;
    if (auto* t = trailRenderer.get()) t->clear();
  }
  // A negative timer is off and is not counted down, as the first test ends the check.
  if (surfaceIn_ < 0 || (surfaceIn_ -= eng::Time::deltaTime()) >= 0) return;
  surfaceIn_ = -1;
  if (eng::Rigidbody* c = ball.get()) {
    c->setVelocity({});
    c->setAngularVelocity({});
  }
  if (auto* t = trigger.get()) t->setActive(true);
}

void Billiard::physicsUpdate() {
  eng::Rigidbody* cue = ball.get();
  if (!cue) return;
  const eng::Vec3 v = cue->velocity();
  if (v.length() > kMaxSpeed) cue->setVelocity(v.normalized() * kMaxSpeed);
  // Racking waits for this step instead of happening inside the pocket's trigger callback.
  // reRack() zeroes the count, so it runs once.
  if (countBall > 14) {
    reRack();
    play->sfx(clipRack, {.volume = 0.8f, .randomPitch = 0.05f});
  }
  // A rolling ball slows for ever under drag; near still counts as still.
  if (v.length() < 0.04f && cue->angularVelocity().length() < 0.5f) {
    if (v.length() > 0) {
      cue->setVelocity({});
      cue->setAngularVelocity({});
    }
    if (auto* t = trigger.get(); t && !t->activeSelf()) {
      // Cancels the timer too, or it could cut short a later shot.
      surfaceIn_ = -1;
      t->setActive(true);
    }
  }
}

void Billiard::postUpdate() {
  // `shown_` starts at -1, so the first pass writes the 0.
  if (countBall == shown_) return;
  shown_ = countBall;
  if (auto* t = showPoint.get()) t->text = std::to_string(countBall);
}

void Billiard::PlayAudio(float impact) {
  if (impact < 0.3f) return;  // balls resting against each other
  const float now = static_cast<float>(eng::Time::time());
  // Both balls of a collision report it: one click.
  if (now - lastClick_ < 0.03f) return;
  lastClick_ = now;
  // An impact of 1.5 plays at half volume; 4.5 and above at full.
  play->sfx(clipBall, {.volume = std::min(1.0f, 0.25f + impact / 6), .randomPitch = 0.08f});
  play->relax();
}

void Billiard::pocketed(eng::Rigidbody& objectBall) {
  // Slots repeat after fifteen, so the balls of one rack each get their own.
  objectBall.transform().setPosition(shelfAt + eng::Vec3{0.5f * static_cast<float>(parked_++ % 15), 0, 0});
  objectBall.setVelocity({});
  objectBall.setAngularVelocity({});
  ++countBall;
  play->buzz();
  play->sfx(clipPocket, {.volume = 0.9f, .randomPitch = 0.08f});
  play->figures().add("pocketed");
}

void Billiard::cueScratched() {
  placeCue();
  play->buzz();
}

void Billiard::placeCue() {
  eng::Rigidbody* cue = ball.get();
  eng::Transform* spot = ballCulbe.get();
  if (!cue || !spot) return;
  cue->transform().setPosition(spot->position());
  cue->setVelocity({});
  cue->setAngularVelocity({});
  // Without this the trail would streak across the table from the old place.
  if (auto* t = trailRenderer.get()) t->clear();
}

void Billiard::reRack() {
  countBall = 0;
  eng::Transform* at = spawn.get();
  // Stops at the shorter list, so a ball without a place is left alone.
  for (size_t i = 0; i < rack.size() && i < rackAt.size(); ++i) {
    eng::Rigidbody* b = rack[i].get();
    if (!b || !at) continue;
    b->transform().setPosition(at->transformPoint(rackAt[i]));
    b->transform().setRotation(eng::Quat::euler(0, 37.0f * static_cast<float>(i), 90));
    b->setVelocity({});
    b->setAngularVelocity({});
    if (auto* bia = b->getComponent<BallBIA>()) bia->hush();
  }
  placeCue();
  if (auto* cue = ball.get())
    if (auto* bia = cue->getComponent<BallBIA>()) bia->hush();
  play->figures().add("racks");
}

}  // namespace calmora
