/*
 * Turns finger input into racket movement and trigger contacts into zaps. start() flips the switch
 * once, and later flips come from PressSwitch(), which ignores them while paused. update() runs
 * every frame and moves the kinematic body, so contacts arrive through onTriggerEnter2D(). There
 * isKill and the mosquito's flying flag decide whether a contact counts, and the controller then
 * takes the score and the mosquito.
 */
#include "game/toys/destruction/racket/electric_racket.h"

#include "engine/core/random.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/components/camera.h"
#include "engine/scene/game_object.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/common/flashlight_blink.h"
#include "game/toys/common/fresh_pick.h"
#include "game/toys/common/toy_space.h"
#include "game/toys/destruction/racket/electric_racket_controller.h"
#include "game/toys/destruction/racket/mosquito.h"

namespace calmora {

void ElectricRacket::start() { OnSet(); }

void ElectricRacket::OnSet() {
  isKill = !isKill;
  // The head's collider follows the switch, so a racket that is off meets nothing;
  // onTriggerEnter2D() checks isKill as well.
  if (eng::Collider2D* h = head.get()) h->setEnabled(isKill);
  if (eng::SpriteRenderer* lamp = onOffState.get()) lamp->color = isKill ? eng::Color{1, 0.15f, 0.15f, 1} : eng::Color::black();
  play->figures().set("on", isKill ? 1 : 0);
}

void ElectricRacket::PressSwitch(const ToyFinger&) {
  if (play->paused()) return;
  OnSet();
}

void ElectricRacket::update() {
  eng::Camera* c = cam.get();
  if (play->paused() || !c) return;
  if (!held) {
    // Waiting for its first finger: the head beyond the bottom border, where no mosquito
    // reaches it, only the handle's end showing.
    if (ElectricRacketController* ctl = elControl.get(); ctl && ctl->posCam.y > 0) {
      // Until measure() has run in the controller, posCam.y is 0 and the racket stays where the
      // scene put it.
      const eng::Vec2 at{0, -ctl->posCam.y - 3.4f};
      if (eng::Rigidbody2D* b = body.get()) b->movePosition(at);
    }
  }
  for (const ToyFinger& f : play->fingers()) {
    if (f.ended) continue;
    // The switch takes its own finger.
    if (f.over && f.over->gameObject().name() == "BtnSwitch") continue;
    if (auto p = screenToPlane(*c, f.position)) {
      held = true;
      // Subtracting the grip lifts the body above the finger: with grip (0, -1.3), a finger at (1,
      // -2) puts the body at (1, -0.7).
      const eng::Vec2 at{p->x - grip.x, p->y - grip.y};
      if (eng::Rigidbody2D* b = body.get())
        b->movePosition(at);
      else
        transform().setPosition({at.x, at.y, 0});
    }
    // One finger steers per frame: the first that has not ended and is not on the switch. Nothing
    // here clears held, so after a release the racket stays where it was left.
    break;
  }
}

void ElectricRacket::onTriggerEnter2D(eng::Collider2D& other) {
  if (!isKill || !other.gameObject().compareTag("Point")) return;
  Mosquito* m = other.gameObject().getComponent<Mosquito>();
  // Taken out of play first, so it can neither score again nor reach a wall.
  if (!m || !m->flying) return;
  m->flying = false;
  // The position is read before Remove() hands the mosquito back to the pool, as the spark must
  // appear where it was hit.
  const eng::Vec3 at = m->transform().position();
  if (eng::ParticleSystem* fx = fxBoom.get()) {
    fx->transform().setPosition(at);
    fx->emit(36);
  }
  if (ElectricRacketController* c = elControl.get()) c->Zapped();
  if (!audioClips.empty()) {
    // lastZap goes in as the clip to avoid and comes back as the new one, so it has to be stored
    // before the next zap.
    lastZap = freshPick(static_cast<int>(audioClips.size()), lastZap);
    play->sfx(audioClips[static_cast<std::size_t>(lastZap)], {.volume = 0.9f});
  }
  play->relax();
  play->buzz();
  if (FlashlightBlink* light = flashlight.get()) light->Blink(kBlinkSeconds);
  if (ElectricRacketController* c = elControl.get()) c->Remove(m->gameObject());
}

}  // namespace calmora
