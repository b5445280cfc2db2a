/*
 * Adds each random offset to the position captured at start, never to the current one, so the
 * jitter cannot drift away; the timer runs on scaled time.
 */
#include "game/input/shaker.h"

#include "engine/core/random.h"
#include "engine/time/time_state.h"

namespace calmora {

void Shaker::start() {
  trans = &transform();
  posizioneIniziale = trans->position();
}

void Shaker::update() {
  timer += eng::Time::deltaTime();
  if (timer < tempo) return;
  auto& rnd = eng::Random::global();
  float x = rnd.range(-raggio.x, raggio.x);
  float y = rnd.range(-raggio.y, raggio.y);
  float z = rnd.range(-raggio.z, raggio.z);
  trans->setPosition(posizioneIniziale + eng::Vec3{x, y, z});
  timer = 0;
}

}  // namespace calmora
