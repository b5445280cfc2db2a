#include "game/toys/calm/pond/onda.h"

#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_play.h"

namespace calmora {

void Onda::onEnable() {
  // Shown again: the pictures start over.
  frame_ = 0;
  timer_ = 0;
  if (eng::SpriteRenderer* r = spriteRenderer.get())
    if (!sprites.empty()) r->sprite = sprites[0];
}

void Onda::update() {
  if (sprites.empty() || (play && play->paused())) return;
  timer_ += eng::Time::deltaTime();
  if (timer_ < velocita) return;
  timer_ -= velocita;
  if (++frame_ >= sprites.size()) {
    if (!loop) {
      gameObject().setActive(false);
      return;
    }
    frame_ = 0;
  }
  if (eng::SpriteRenderer* r = spriteRenderer.get()) r->sprite = sprites[frame_];
}

}  // namespace calmora
