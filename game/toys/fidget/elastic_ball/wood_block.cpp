/*
 * Turns a block's contacts into sound, figures and meter. Contact callbacks gather sliding time,
 * update() spends it on a rasp, and a new hit or a parting clears it.
 */
#include "game/toys/fidget/elastic_ball/wood_block.h"

#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/game_object.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"

#include <algorithm>
#include <cmath>

namespace calmora {

void WoodBlock::update() {
  if (play->paused() || slideTime <= sogliaSlide) return;
  if (suonoSlide) play->sfx(suonoSlide, {.volume = 0.6f, .randomPitch = 0.15f});
  slideTime = 0;
}

void WoodBlock::onCollisionEnter2D(const eng::Collision2D& c) {
  slideTime = 0;
  const float speed = c.relativeVelocity.length();
  if (speed <= sogliaRumore || play->paused()) return;
  // Louder with speed: 1.5 is the threshold, 3 gives half volume.
  if (suonoCubetto) play->sfx(suonoCubetto, {.volume = speed / 6, .randomPitch = 0.12f});
  play->figures().add("hits");
  if (isOffer) {
    // The callback holds a reference, not the block itself, and checks it again, since the body
    // may be gone by then.
    eng::Ref<eng::Rigidbody2D> body = rigid;
    play->modelOfferByCount([body] {
      if (auto* b = body.get()) b->setVelocity({1, 1});
    });
  }
  if (isRelax) play->relax();
  if (c.gameObject && c.gameObject->compareTag("Wall")) play->buzz();
}

void WoodBlock::onCollisionStay2D(const eng::Collision2D&) {
  const eng::Rigidbody2D* b = rigid.get();
  if (!b || play->paused()) return;
  // A frame that fails the test adds nothing but keeps the time gathered so far.
  if (std::fabs(b->angularVelocity()) < 1 && b->velocity().length() > 1) slideTime += eng::Time::deltaTime();
}

void WoodBlock::onCollisionExit2D(const eng::Collision2D&) { slideTime = 0; }

}  // namespace calmora
