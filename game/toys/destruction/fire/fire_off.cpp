#include "game/toys/destruction/fire/fire_off.h"

#include "engine/physics2d/collider2d.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"

#include <algorithm>

namespace calmora {

void FireOff::onEnable() {
  // A fire shown again starts unsprayed: the spray that touched it last has long gone.
  isOnFire = false;
  for (auto& f : fires)
    if (auto* ps = f.get()) ps->startLifetime = 2;
}

void FireOff::Reignite() {
  timer = kFull;
  showFires(true);
}

void FireOff::showFires(bool on) {
  if (on == shown_) return;
  shown_ = on;
  for (auto& f : fires)
    if (auto* ps = f.get()) ps->gameObject().setActive(on);
  if (auto* g = glow.get()) g->gameObject().setActive(on);
}

void FireOff::update() {
  if (play && play->paused()) return;
  const float life = std::max(timer, 0.0f) / 50;
  for (auto& f : fires)
    if (auto* ps = f.get()) ps->startLifetime = life;
  // The glow shrinks rather than fades: a sprite's colour change rebuilds its mesh.
  if (auto* g = glow.get()) g->transform().setLocalScale(eng::Vec3{1, 1, 1} * (glowScale * (0.35f + 0.65f * life / 2)));
  // One step per frame, as the design has it: a fire under the spray is out after 100 frames.
  const bool was = burning();
  if (isOnFire && was) timer -= 1;
  if (was && !burning()) {
    if (auto* s = steam.get()) s->emit(18);
    if (play) {
      if (douse) play->sfx(douse, {.volume = 0.9f, .randomPitch = 0.12f});
      play->figures().add("firesOut");
    }
  }
  showFires(burning());
}

void FireOff::onTriggerEnter2D(eng::Collider2D& other) {
  if (other.gameObject().compareTag("Smoke")) isOnFire = true;
}

// Any trigger leaving ends the spraying, whichever it was.
void FireOff::onTriggerExit2D(eng::Collider2D&) { isOnFire = false; }

}  // namespace calmora
