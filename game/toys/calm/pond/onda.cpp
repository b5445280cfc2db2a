/*
 * Steps a ripple through its sprites on a timer. Play() places and starts it, and update() moves
 * it out of sight after the last picture.
 */
#include "game/toys/calm/pond/onda.h"

#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_play.h"

namespace calmora {

namespace {
const eng::Vec3 kAway{0, -60, 0};
}

void Onda::Play(eng::Vec3 at) {
  // The pictures start over wherever it is.
  frame_ = 0;
  timer_ = 0;
  playing_ = true;
  transform().setPosition(at);
  if (eng::SpriteRenderer* r = spriteRenderer.get())
    if (!sprites.empty()) r->sprite = sprites[0];
}

void Onda::update() {
  if (!playing_ || sprites.empty() || (play && play->paused())) return;
  timer_ += eng::Time::deltaTime();
  if (timer_ < velocita) return;
  // Keeps the remainder, so uneven frames don't slow the ripple: 0.112 against 0.1 carries 0.012
  // into the next picture.
  timer_ -= velocita;
  if (++frame_ >= sprites.size()) {
    if (!loop) {
      playing_ = false;
      transform().setPosition(kAway);
      return;
    }
    frame_ = 0;
  }
  if (eng::SpriteRenderer* r = spriteRenderer.get()) r->sprite = sprites[frame_];
}

}  // namespace calmora
