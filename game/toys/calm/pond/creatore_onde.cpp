/*
 * Turns the travel of its own object into ripples taken from a fixed pool. start() fills the pool,
 * update() adds up distance, and Touch() starts a ripple at once; both go through startRipple(),
 * which wakes the first idle Onda. A wave frees itself when its pictures end, so nothing is handed
 * back here.
 */
#include "game/toys/calm/pond/creatore_onde.h"

#include "engine/audio/components/audio_source.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/calm/pond/onda.h"

namespace calmora {

void CreatoreOnde::start() {
  eng::GameObject* source = templateOnda.get();
  if (source) {
    eng::InstantiateParams where;
    where.parent = parent.get();
    where.worldPositionStays = true;
    where.hasPose = true;
    where.position = {0, -60, 0};  // waiting out of sight
    where.rotation = eng::Quat::identity();
    for (int i = 0; i < numeroPool; ++i) {
      eng::GameObject& o = world().instantiate(*source, where);
      o.setActive(true);
      poolOnde.emplace_back(&o);
    }
  }
  oldPos = transform().position();
}

int CreatoreOnde::playing() const {
  int n = 0;
  for (const auto& o : poolOnde)
    if (const Onda* w = o ? o->getComponent<Onda>() : nullptr) n += w->playing() ? 1 : 0;
  return n;
}

// With no idle wave the loop runs out, and neither a sound nor a "ripples" count is added.
void CreatoreOnde::startRipple() {
  for (auto& ref : poolOnde) {
    eng::GameObject* o = ref.get();
    Onda* wave = o ? o->getComponent<Onda>() : nullptr;
    if (!wave || wave->playing()) continue;
    wave->Play(transform().position());
    // One water sound at a time: a new one waits for the last to finish.
    if (play && !suoniAcqua.empty() && !(voice_ && voice_->isPlaying())) {
      auto& rnd = eng::Random::global();
      // The index relies on range() leaving out its upper bound.
      voice_ = play->sfx(suoniAcqua[static_cast<size_t>(rnd.range(0, static_cast<int>(suoniAcqua.size())))],
                         {.volume = 0.7f, .randomPitch = 0.1f});
    }
    if (play) play->figures().add("ripples");
    return;
  }
}

void CreatoreOnde::Touch() {
  if (play && play->paused()) return;
  // Forgets the last position, or the jump from the previous touch would count as travel.
  oldPos = transform().position();
  distanza = 0;
  startRipple();
}

void CreatoreOnde::update() {
  if (play && play->paused()) return;
  const eng::Vec3 p = transform().position();
  const bool moved = !eng::exactlyEqual(p, oldPos);
  if (moved) {
    distanza += (p - oldPos).length();
    // With steps of 0.15 and the default 0.4, the third frame reaches 0.45 and starts a ripple.
    // The count then restarts from 0, so one frame starts one ripple at most, however far the
    // finger went.
    if (distanza > distanzaOnde) {
      startRipple();
      distanza = 0;
    }
  }
  oldPos = p;
  canRipple = moved;
}

}  // namespace calmora
