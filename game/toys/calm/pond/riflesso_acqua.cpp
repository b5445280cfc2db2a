/*
 * Moves a streak along a straight line with one looping timer, which sets both its place and its
 * alpha.
 */
#include "game/toys/calm/pond/riflesso_acqua.h"

#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_play.h"

#include <cmath>

namespace calmora {

void RiflessoAcqua::start() {
  posIniziale = transform().localPosition();
  // A phase of 0.54 in a 16 second glide starts the timer at 8.64.
  t_ = phase * velocita;
}

void RiflessoAcqua::update() {
  if ((play && play->paused()) || velocita <= 0) return;
  t_ += eng::Time::deltaTime();
  if (t_ >= velocita) t_ -= velocita;  // back to the start
  const float k = t_ / velocita;
  transform().setLocalPosition(posIniziale + (posFinale - posIniziale) * k);
  if (eng::SpriteRenderer* s = sprite.get())
    s->propertyBlock().setColor("_Color", {1, 1, 1, strength * std::sin(3.14159265f * k)});
}

}  // namespace calmora
