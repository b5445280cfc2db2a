/*
 * Runs a roulette round on three clocks that update advances while they are zero or more; -1 stops
 * one. GameStart picks the fatal shot and starts loadClock_, finishLoad then offers the shoot
 * button. Shoot starts shotClock_, which drives hammer, bang and turn; hammerDown starts
 * afterClock_, and shotDone ends the shot by offering either the next one or a replay.
 */
#include "game/toys/chance/roulette/roulette_controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/common/flashlight_blink.h"

namespace calmora {
namespace {

void show(const eng::Ref<eng::GameObject>& o, bool on) {
  if (eng::GameObject* g = o.get()) g->setActive(on);
}


}  // namespace

void RouletteController::start() {
  // Keeps the count the scene set, since harmless shots use up ammoAmouth and each replay has to
  // restore it.
  ammoStart = ammoAmouth;
  if (eng::Light* l = lightBG.get()) l->intensity = kLightIdle;
  for (std::size_t i = 0; i < Boxs.size() && i < PosBoxs.size(); ++i)
    if (Boxs[i] && PosBoxs[i]) {
      eng::Vec3 p = PosBoxs[i]->position();
      Boxs[i]->setPosition({p.x, p.y, 0});
    }
  GameStart(true);
}

// The first start skips the pause check and isn't counted as a replay or an action.
void RouletteController::GameStart(bool isInit) {
  if (!play) return;
  if (!isInit) {
    if (play->paused()) return;
    play->countAction();
    play->figures().add("replays");
  }
  isDie = false;
  show(dauXoay, true);
  show(dauXoayOneFrame, false);
  ammoAmouth = ammoStart;
  show(btnReplay, false);
  // The upper bound is exclusive, so 6 gives 1 to 6. The shot is fatal when the count has come
  // down to this number: with 4, the shots at 6 and 5 are harmless and the third one fires.
  indexDie = eng::Random::global().range(1, ammoAmouth + 1);
  play->sfx(ReloadAmmoClip);
  show(btnShoot, false);
  loadClock_ = 0;
}

void RouletteController::finishLoad() {
  loadClock_ = -1;
  show(dauXoay, false);
  show(btnShoot, true);
  isShoot = false;
  show(dauXoayOneFrame, true);
}

float RouletteController::shotSeconds() const { return clipGunShoot ? clipGunShoot->length() : 0.5f; }

void RouletteController::Shoot() {
  if (!play || play->paused() || isShoot || isDie) return;
  // Decided once and kept for the whole shot: hammerDown lowers ammoAmouth, so the same comparison
  // made later could give another answer.
  fatal_ = indexDie == ammoAmouth;
  show(btnShoot, false);
  play->sfx(clickClip, {.randomPitch = 0.05f});
  isShoot = true;
  play->figures().add("shots");
  shotClock_ = 0;
  afterClock_ = -1;
  banged_ = fell_ = turned_ = false;
  if (!fatal_) isLeft = !isLeft;
  // Shown again, the drum's animation starts over: the next chamber comes round.
  show(dauXoayOneFrame, false);
  show(dauXoayOneFrame, true);
}

void RouletteController::update() {
  if (!play) return;
  const float dt = eng::Time::deltaTime();
  if (loadClock_ >= 0) {
    loadClock_ += dt;
    // Without a reload clip the wait is zero and loading ends on the next update.
    if (loadClock_ >= (ReloadAmmoClip ? static_cast<float>(ReloadAmmoClip->lengthSeconds()) : 0.0f)) finishLoad();
  }
  if (shotClock_ >= 0) {
    shotClock_ += dt;
    moveHammerAndTrigger(shotClock_);
    // The hammer up at 0.2 s (the bang goes off there), back down by 0.25 s.
    if (!banged_ && shotClock_ >= 0.2f) {
      banged_ = true;
      if (fatal_) play->sfx(clipShoot);
    }
    if (!fell_ && shotClock_ >= 0.25f) hammerDown();
    if (!turned_ && shotClock_ >= kTurnDelay) turn();
    // The clock runs on to 0.4 s, when the trigger is back, so the last pose set above leaves both
    // parts at angle 0.
    if (turned_ && fell_ && shotClock_ >= 0.4f) shotClock_ = -1;
  }
  if (afterClock_ >= 0) {
    afterClock_ += dt;
    if (afterClock_ >= shotSeconds()) shotDone();
  }
}

// Halfway up, at 0.1 s, the trigger is at -15 and the hammer at 15 degrees. At 0.225 s the hammer
// is halfway down again while the trigger has barely started back.
void RouletteController::moveHammerAndTrigger(float t) {
  // Trigger to -30 degrees and back, 0.2 s each way; hammer to 30 in 0.2 s, back in 0.05 s.
  auto ease = [](float k) { return k * k * (3 - 2 * k); };
  if (eng::Transform* tr = trigger.get()) {
    const float k = t < 0.2f ? ease(t / 0.2f) : t < 0.4f ? ease(1 - (t - 0.2f) / 0.2f) : 0.0f;
    tr->setLocalEulerAngles({0, 0, -30 * k});
  }
  if (eng::Transform* h = hammer.get()) {
    const float k = t < 0.2f ? ease(t / 0.2f) : t < 0.25f ? 1 - (t - 0.2f) / 0.05f : 0.0f;
    h->setLocalEulerAngles({0, 0, 30 * k});
  }
}

void RouletteController::hammerDown() {
  fell_ = true;
  if (fatal_) {
    show(fire, true);
    if (eng::Animator* r = recoil.get()) r->play("Shot", true);
    if (eng::Light* l = lightBG.get()) l->intensity = lightValue;
    if (FlashlightBlink* f = flashlight.get()) f->TurnOn();
    // Blocks Shoot until GameStart clears it.
    isDie = true;
    play->buzz();
    play->figures().add("fired");
  } else {
    ammoAmouth -= 1;
  }
  afterClock_ = 0;
}

// Runs once the gunshot's length has passed since the hammer fell, after a harmless click too, so
// both kinds of shot keep the player waiting equally long.
void RouletteController::shotDone() {
  afterClock_ = -1;
  if (fatal_) {
    show(fire, false);
    if (eng::Light* l = lightBG.get()) l->intensity = kLightIdle;
    if (FlashlightBlink* f = flashlight.get()) f->TurnOff();
    show(btnShoot, false);
    show(btnReplay, true);
  } else {
    show(btnShoot, true);
  }
}

// Only a harmless shot swings the gun to the other side; Shoot has already flipped isLeft for it.
void RouletteController::turn() {
  turned_ = true;
  eng::log::debug("{}", isLeft);
  if (!fatal_)
    if (eng::Animator* a = gunAnim.get()) a->play(isLeft ? "GunPos_Roulette_Right" : "GunPos_Roulette_Left", true);
  isShoot = false;
}

}  // namespace calmora
