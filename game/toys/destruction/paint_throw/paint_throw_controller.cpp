#include "game/toys/destruction/paint_throw/paint_throw_controller.h"

#include "engine/core/random.h"
#include "engine/physics3d/collision3d.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"

#include <algorithm>
#include <cmath>

namespace calmora {

void PaintThrowController::start() {
  states_.assign(Splash.size(), {});
  order_.reserve(Splash.size());
  for (size_t i = 0; i < Splash.size(); ++i) release(i);
  if (auto* b = ball.get())
    if (auto* pb = b->getComponent<PaintBall>()) pb->toy = this;
  if (auto* p = panelSelectColor.get()) p->setActive(false);
  if (auto* b = BtnHideSelectColor.get()) b->setActive(false);
  setWheel(0);
  SpawnBall();
}

void PaintThrowController::SpawnBall() {
  // Any hue; saturation and brightness kept in their upper half, so the wall fills with colour
  // rather than with greys and near-blacks.
  eng::Random& rng = eng::Random::global();
  ballColour_ = eng::Color::hsvToRgb(rng.value(), rng.range(0.55f, 1.0f), rng.range(0.6f, 1.0f));
  if (colorBall) colorBall->color = ballColour_;
  ++countBall;
  placeBall();
  if (isMoved) {
    if (auto* b = ball.get()) {
      b->setVelocity({});
      b->setAngularVelocity({});
    }
    isMoved = false;
  }
}

void PaintThrowController::placeBall() {
  eng::Rigidbody* b = ball.get();
  if (!b) return;
  b->transform().setPosition(transform().transformPoint(ballAt));
  b->transform().setRotation(eng::Quat::identity());
  b->setUseGravity(true);
  if (auto* pb = b->getComponent<PaintBall>()) pb->flying = false;
}

void PaintThrowController::update() {
  const float dt = eng::Time::deltaTime();
  timeRate += dt;
  // The next ball a second after a splash; throws again half a second after the panel closes.
  if (serveIn_ >= 0 && (serveIn_ -= dt) < 0) {
    isMoved = true;
    SpawnBall();
  }
  if (unlockIn_ >= 0 && (unlockIn_ -= dt) < 0) isSelectColor = false;
  // Splashes spread in as they land, and the oldest fade once the wall is full.
  for (size_t i = 0; i < states_.size() && i < Splash.size(); ++i) {
    SplashState& s = states_[i];
    eng::MeshRenderer* r = Splash[i].get();
    if (!r || s.age < 0) continue;
    s.age += dt;
    const float grow = std::min(1.0f, s.age / 0.12f);
    const float k = s.size * (0.4f + 0.6f * (1 - (1 - grow) * (1 - grow)));
    r->transform().setLocalScale({k, k, 1});
    if (s.fade >= 0) {
      s.fade += dt;
      eng::Color c = s.color;
      c.a = std::max(0.0f, 1 - s.fade);
      r->propertyBlock().setColor("_Color", c);
      if (s.fade >= 1) release(i);
    }
  }
  if (play->paused()) return;
  if (isSelectColor) readWheel();
  std::optional<Flick> f =
      flicks_.read(play->fingers(), timeRate >= timeSpawnBall && !isSelectColor && !isMoved);
  if (!f || isMoved) return;
  eng::Rigidbody* b = ball.get();
  if (!b) return;
  direction = {f->vector.x, f->vector.y, 0};
  dis = f->length;
  b->addForce({force * direction.x, force * 1.5f * dis, force * 3000});
  if (auto* pb = b->getComponent<PaintBall>()) pb->flying = true;
  play->sfx(audioSwish, {.volume = 0.9f, .randomPitch = 0.1f});
  play->figures().add("throws");
  isMoved = true;
}

void PaintThrowController::readWheel() {
  for (const ToyFinger& f : play->fingers()) {
    if (f.began) {
      startingPosition = f.position.x;
      continue;
    }
    if (f.ended || (f.delta.x == 0 && f.delta.y == 0)) continue;
    const float step = rotatespeed * eng::Time::deltaTime();
    if (f.position.x < startingPosition) setWheel(wheel_ + step);
    else if (f.position.x > startingPosition) setWheel(wheel_ - step);
    // Exactly at the start the wheel stays; the ball takes the colour shown either way.
    ballColour_ = wheelColour();
    if (colorBall) colorBall->color = ballColour_;
    // A soft tick every 15 degrees turned.
    if (std::fabs(wheel_ - lastTick_) >= 15) {
      lastTick_ = wheel_;
      play->sfx(audioWheel, {.volume = 0.4f, .randomPitch = 0.05f});
    }
    break;
  }
}

void PaintThrowController::setWheel(float degrees) {
  wheel_ = std::fmod(degrees, 360.0f);
  if (wheel_ < 0) wheel_ += 360;
  for (auto* t : {ImgColorRotate.get(), ImgRotate.get()})
    if (t) t->setLocalEulerAngles({0, 0, wheel_});
  if (auto* s = ImgColorSelected.get()) s->propertyBlock().setColor("_Color", wheelColour());
}

eng::Color PaintThrowController::wheelColour() const { return eng::Color::hsvToRgb(wheel_ / 360, 1, 1); }

void PaintThrowController::splashAt(eng::Vec3 at) {
  if (Splash.empty()) return;
  // A free splash if there is one, else the oldest on the wall.
  size_t slot = Splash.size();
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].age < 0) {
      slot = i;
      break;
    }
  if (slot == Splash.size()) {
    slot = order_.front();
    release(slot);
  }
  eng::MeshRenderer* r = Splash[slot].get();
  if (!r) return;
  r->transform().setPosition({at.x, at.y, transform().position().z + splashZ});
  r->transform().setLocalEulerAngles({0, 0, eng::Random::global().range(0.0f, 360.0f)});
  r->sortingOrder = ++posZSplash;
  r->propertyBlock().setColor("_Color", ballColour_);
  states_[slot] = {0, -1, eng::Random::global().range(0.8f, 1.25f), ballColour_};
  order_.push_back(slot);
  // Past the cap, the oldest not yet fading begins to fade.
  int live = 0;
  for (size_t s : order_) live += states_[s].fade < 0;
  for (size_t s : order_) {
    if (live <= kMaxSplashes) break;
    if (states_[s].fade < 0) {
      states_[s].fade = 0;
      --live;
    }
  }
  // The ball is spent: off the wall and out of sight until it is served.
  if (eng::Rigidbody* b = ball.get()) {
    b->transform().setPosition(transform().transformPoint(shelfAt));
    b->setVelocity({});
    b->setAngularVelocity({});
    b->setUseGravity(false);
  }
  play->buzz();
  play->sfx(audioSplash, {.volume = 1, .randomPitch = 0.15f});
  play->relax();
  play->figures().add("splashes");
  serveIn_ = 1;
}

void PaintThrowController::release(size_t slot) {
  if (slot >= states_.size()) return;
  states_[slot] = {};
  // Off the wall: clear and out of sight. It stays drawn, since switching a renderer on and off
  // costs bookkeeping on every splash.
  if (eng::MeshRenderer* r = Splash[slot].get()) {
    r->propertyBlock().setColor("_Color", {1, 1, 1, 0});
    r->transform().setPosition(transform().transformPoint(shelfAt));
  }
  std::erase(order_, slot);
}

void PaintThrowController::OnClickShowSelectColor() {
  if (auto* b = BtnShowSelectColor.get()) b->setActive(false);
  if (auto* b = BtnHideSelectColor.get()) b->setActive(true);
  unlockIn_ = -1;
  isSelectColor = true;
  if (auto* p = panelSelectColor.get()) p->setActive(true);
}

void PaintThrowController::OnClickHideSelectColor() {
  if (auto* b = BtnShowSelectColor.get()) b->setActive(true);
  if (auto* b = BtnHideSelectColor.get()) b->setActive(false);
  if (auto* p = panelSelectColor.get()) p->setActive(false);
  unlockIn_ = 0.5f;
}

void PaintThrowController::OnClickClearSplash() {
  while (!order_.empty()) release(order_.front());
  play->figures().add("clears");
}

void PaintThrowController::HideSplash() {
  isShowBg = !isShowBg;
  if (auto* b = Bg.get()) b->setActive(isShowBg);
  if (auto* b = BgTrans.get()) b->setActive(!isShowBg);
}

void PaintBall::onCollisionEnter(const eng::Collision3D& c) {
  if (!flying || !c.gameObject || c.gameObject->tag() != "Wall") return;
  flying = false;
  if (auto* t = toy.get()) t->splashAt(c.contactCount() > 0 ? c.getContact(0).point : transform().position());
}

}  // namespace calmora
