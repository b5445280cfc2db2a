/*
 * Turns a held finger into running water. Press and Release set isOpen through DownFire, and
 * update passes it to setShown, which acts on a change alone: it switches the jet and trigger and
 * starts or stops the looped hiss.
 */
#include "game/toys/destruction/fire/toggle.h"

#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_ops.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/input/toy_finger.h"
#include "game/toys/destruction/fire/fire_flighting.h"

#include <climits>

namespace calmora {

void Toggle::onEnable() {
  finger_ = INT_MIN;
  isOpen = false;
  // shown_ begins as true, so this first call is not skipped and really hides the jet.
  setShown(false);
}

void Toggle::DownFire(bool bl) {
  isOpen = bl;
  if (auto* f = fireFlighting.get()) f->countSoundPlay = 0;
}

void Toggle::Press(const ToyFinger& f) {
  if (play->paused()) return;
  finger_ = f.id;
  // The rest depth is read once, before any tween; read again in mid-press it would drift.
  if (!capKnown_)
    if (auto* c = cap.get()) {
      capRest_ = c->localPosition().z;
      capKnown_ = true;
    }
  if (auto* c = cap.get()) {
    capTween_.kill();
    capTween_ = eng::tween::moveLocalZ(*c, capRest_ + capTravel, 0.06f);
  }
  if (clickDown) play->sfx(clickDown, {.randomPitch = 0.08f});
  play->buzz();
  play->figures().add("sprays");
  DownFire(true);
}

void Toggle::Release(const ToyFinger& f) {
  // Another finger lifting must not close the spray.
  if (f.id != finger_) return;
  finger_ = INT_MIN;
  if (auto* c = cap.get(); c && capKnown_) {
    capTween_.kill();
    capTween_ = eng::tween::moveLocalZ(*c, capRest_, 0.12f);
  }
  // A cancelled touch closes the switch without the click.
  if (clickUp && !f.canceled) play->sfx(clickUp, {.volume = 0.7f, .randomPitch = 0.08f});
  DownFire(false);
}

void Toggle::setShown(bool on) {
  if (on == shown_) return;
  shown_ = on;
  if (auto* s = smoke.get()) {
    s->gameObject().setActive(on);
    s->setEnabled(on);
  }
  if (auto* c = col.get()) c->setActive(on);
  if (on) {
    if (sound && !loop_) loop_ = play->sfx(sound, {.volume = 0.8f, .loop = true});
  } else if (loop_) {
    play->stop(loop_);
    loop_.reset();
  }
}

void Toggle::update() { setShown(isOpen); }

void Toggle::onDisable() {
  if (loop_) play->stop(loop_);
  loop_.reset();
}

}  // namespace calmora
