/*
 * Steers the money gun and times its shots once per frame. update takes the first finger still
 * down, moves and turns the gun, keeps the whirr looping and calls shoot last, so a note leaves
 * along that frame's aim. A pause, a lifted finger or a missing gun or camera goes through
 * stopSpray instead. start must run first, because Rotate builds its poses from the rest rotation
 * recorded there.
 */
#include "game/toys/destruction/money_gun/shoot_money_controller.h"

#include "engine/audio/components/audio_source.h"
#include "engine/core/math/vec3.h"
#include "engine/core/random.h"
#include "engine/render/components/camera.h"
#include "engine/render/material.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/common/toy_space.h"

#include <algorithm>

namespace calmora {

void ShootMoneyController::start() {
  ratio = screenRatio();
  if (auto* g = gun.get()) {
    rest_ = g->localRotation();
    posGun = g->position();
  }
}

void ShootMoneyController::ShowDesign(int id) {
  // A bad id changes nothing, so design_ stays at -1 until the first valid pick.
  if (id < 0 || id >= static_cast<int>(texture2Ds.size()) || !materialGun) return;
  materialGun->mainTexture = texture2Ds[static_cast<size_t>(id)];
  design_ = id;
  play->figures().set("design", id);
}

void ShootMoneyController::Rotate(eng::Vec2 delta) {
  const float dt = eng::Time::deltaTime();
  // The gun's aim stays within a cone round its rest pose, so it never turns its muzzle on the
  // player or shoots into the floor.
  yaw_ = std::clamp(yaw_ + delta.x * static_cast<float>(ratio) * velocitaRotazioneY * dt, -kMaxYaw, kMaxYaw);
  pitch_ = std::clamp(pitch_ + delta.y * velocitaRotazioneX * dt, -kMaxPitch, kMaxPitch);
  // Built from rest_ each time, not from the current rotation, so rounding errors do not pile up
  // and the clamps above hold. Yaw turns about the parent's up axis, pitch about the gun's own
  // forward axis.
  if (auto* g = gun.get())
    g->setLocalRotation(eng::Quat::angleAxis(-yaw_, eng::Vec3::up()) * rest_ * eng::Quat::angleAxis(pitch_, eng::Vec3::forward()));
}

bool ShootMoneyController::spraying() const { return static_cast<bool>(loop_); }

int ShootMoneyController::notesInAir() const {
  return static_cast<int>(std::count_if(notes.begin(), notes.end(), [](const eng::Ref<Banknote>& n) {
    return n && n->flying();
  }));
}

void ShootMoneyController::stopSpray() {
  if (loop_) play->stop(loop_);
  loop_.reset();
}

void ShootMoneyController::update() {
  if (play->paused()) {
    // Held fingers are cancelled by the pause; the whirr stops with them.
    stopSpray();
    isMove = false;
    return;
  }
  const float dt = eng::Time::deltaTime();
  play->countTime(dt);
  play->modelOfferByTime();
  const ToyFinger* finger = nullptr;
  for (const ToyFinger& f : play->fingers())
    if (!f.ended) {
      finger = &f;
      break;
    }
  // The wait also runs down with the finger up, so quick taps cannot beat the set rate. At 60
  // frames a second, 0.08 s has passed on the fifth frame.
  if (shotWait_ > 0) shotWait_ -= dt;
  isShoot = shotWait_ > 0;
  eng::Transform* g = gun.get();
  eng::Camera* camera = cam.get();
  if (!finger || !g || !camera) {
    isMove = false;
    stopSpray();
    return;
  }
  isMove = true;
  // A finger that misses the plane leaves the gun in place, but it still turns and fires.
  if (std::optional<eng::Vec3> p = screenToPlane(*camera, finger->position)) {
    posGun = eng::moveTowards(g->position(), {p->x, p->y, 0}, speedMoveGun * dt);
    g->setPosition(posGun);
  }
  if (!finger->began) Rotate(finger->delta);
  if (!loop_) loop_ = play->sfx(audioShootMoney, {.volume = 0.8f, .loop = true});
  if (!isShoot) {
    shoot();
    shotWait_ = timeShoot;
    isShoot = true;
  }
}

void ShootMoneyController::shoot() {
  if (notes.empty()) return;
  eng::Transform* muzzle = posShoot.get();
  eng::Transform* breech = posOrigin.get();
  if (!muzzle || !breech) return;
  // The pool is a ring: the next note is always the one fired longest ago.
  Banknote* note = notes[next_ % notes.size()].get();
  // Stepped before the null check, so a missing note costs one shot and does not block the ring.
  next_ = (next_ + 1) % notes.size();
  if (!note) return;
  eng::Random& r = eng::Random::global();
  const eng::Vec3 dir = (muzzle->position() - breech->position()).normalized();
  // A little scatter, so the notes fan out rather than fly in a line.
  const eng::Vec3 scatter{r.range(-0.6f, 0.6f), r.range(-0.6f, 0.6f), r.range(-0.4f, 0.4f)};
  const eng::Vec3 axis = eng::Vec3{r.range(-1.0f, 1.0f), r.range(-0.3f, 0.3f), r.range(-1.0f, 1.0f)}.normalized();
  note->Fire(muzzle->position(), muzzle->rotation(), dir * speedDollar + scatter, r.range(180.0f, 540.0f), axis);
  play->relax();
  play->figures().add("shots");
}

}  // namespace calmora
