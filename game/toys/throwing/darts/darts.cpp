#include "game/toys/throwing/darts/darts.h"

#include "engine/core/math/ray.h"
#include "engine/physics3d/physics.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/components/trail_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "engine/tween/tween_ops.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/input/toy_finger.h"
#include "game/toys/common/toy_space.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace calmora {

void Darts::start() {
  if (eng::GameObject* d = darts.get()) {
    posInit = d->transform().position();
    rotateInit = d->transform().rotation();
  }
  // A flight lays down a dozen points; the buffers are grown here rather than mid-throw.
  if (auto* t = trail.get()) t->reserve(48);
}

eng::Vec3 Darts::toPlane(eng::Vec2 pixels) const {
  const eng::Camera* cam = teleCamera.get();
  if (!cam) return {};
  return screenToPlane(*cam, pixels).value_or(eng::Vec3{});
}

void Darts::readInput() {
  // This frame's flags only: a tap that began and ended in one frame must not arm again on
  // every later frame without a finger.
  inputOn = inputDown = inputTop = false;
  auto fingers = play->fingers();
  if (fingers.size() != 1 || isMove) return;
  const ToyFinger& f = fingers[0];
  inputOn = true;
  inputDown = f.began;
  inputTop = f.ended && !f.canceled;
  inputPosition = f.position;
  if (f.ended && f.canceled) emotion = false;
}

void Darts::update() {
  if (play->paused()) return;
  readInput();
  if (inputDown) {
    eng::RaycastHit hit;
    const eng::Camera* cam = teleCamera.get();
    if (cam && eng::Physics::raycast(cam->screenPointToRay(inputPosition), hit, 100, layerMask)) {
      touchInit = toPlane(inputPosition);
      timeTouch = 0;
      emotion = true;
    }
  }
  if (inputOn && emotion) timeTouch += eng::Time::deltaTime();
  if (inputTop) {
    if (!isLaunching && timeTouch < 0.5f && emotion) {
      postouchFinal = toPlane(inputPosition);
      delta = {postouchFinal.x - touchInit.x, postouchFinal.y - touchInit.y};
      if (delta.y >= 1) {
        isMove = true;
        startRoutine(Lancio());
      }
    }
    emotion = false;
  }
}

eng::Routine Darts::Lancio() {
  eng::GameObject* d = darts.get();
  eng::Transform* aim = target.get();
  if (!d || !aim || !left || !right || !top || !down) co_return;
  play->sfx(launch, {.volume = 1, .randomPitch = 0.05f});
  isLaunching = true;
  play->figures().add("throws");
  if (auto* h = hint.get()) h->setActive(false);
  delta.y = std::clamp(delta.y, 1.0f, 6.0f) - 1;
  delta.x = std::clamp(delta.x, -3.0f, 3.0f);
  const eng::Vec3 was = aim->position();
  const float x = delta.x * (right->position().x - left->position().x) / 6;
  const float y = down->position().y + (top->position().y - down->position().y) * (delta.y / 5);
  const eng::Vec3 c = posCenter ? posCenter->position() : eng::Vec3{};
  const bool offBoard = boardRadius > 0 && eng::Vec2{x - c.x, y - c.y}.length() > boardRadius;
  aim->setPosition({x, y, offBoard ? wallZ : was.z});
  // High aims fly slower, up to twice as long.
  const float m = std::clamp((y - 2.17f) / -3.41f + 1, 0.5f, 1.0f);
  co_await eng::frames(2);
  if (auto* t = trail.get()) {
    t->clear();
    t->emitting = true;
  }
  eng::Transform& dt = d->transform();
  const eng::Vec3 to = aim->position();
  dt.setForward(to - dt.position());
  const float secs = velocity / m;
  const eng::Vec3 e = dt.eulerAngles();
  eng::tween::rotate(dt, eng::Vec3{0, e.y, e.z}, secs);
  eng::tween::moveZ(dt, to.z, secs).ease(eng::Ease::Linear);
  eng::tween::moveX(dt, to.x, secs).ease(eng::Ease::Linear);
  eng::Ref<Darts> self = this;
  eng::tween::moveY(dt, to.y, secs).curve(curveY).onComplete([self] {
    if (Darts* s = self.get()) s->AttivaOmbra();
  });
  co_await eng::seconds(secs + 0.1f);
  isLaunching = false;
  if (offBoard) aim->setPosition(was);
}

void Darts::AttivaOmbra() {
  play->relax(1, true, 0.2f);
  play->sfx(stranded, {.volume = 1, .randomPitch = 0.05f});
  if (auto* f = feather.get()) f->setActive(true);
  const eng::Vec3 c = posCenter ? posCenter->position() : eng::Vec3{};
  const eng::Vec3 h{target->position().x, target->position().y, c.z};
  distance = (h - c).length();
  angle = std::atan2(h.y - c.y, c.x - h.x) * 57.29578f;
  const darts_scoring::Hit hit = darts_scoring::score(angle, distance, rings);
  score = hit.score;
  if (hit.bull) {
    play->sfx(clap, {.volume = 1});
    play->figures().add("bulls");
  }
  if (score > 0) play->figures().add("hits");
  play->figures().add("points", score);
  play->figures().set("score", score);
  if (auto* t = txtScore.get()) {
    char buf[12];
    std::snprintf(buf, sizeof buf, "%d", score);
    t->text = buf;
  }
  play->buzz();
  startRoutine(ReSetPos());
}

eng::Routine Darts::ReSetPos() {
  co_await eng::seconds(1);
  if (auto* t = trail.get()) {
    t->emitting = false;
    t->clear();
  }
  isMove = false;
  if (auto* f = feather.get()) f->setActive(false);
  if (eng::GameObject* d = darts.get()) d->transform().setPositionAndRotation(posInit, rotateInit);
  play->countAction();
}

}  // namespace calmora
