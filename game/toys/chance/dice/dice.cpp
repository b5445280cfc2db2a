/*
 * Reads a die's state and turns its knocks into sound and buzzes. Dice tells whether the body
 * rests and which face is up, and buzzes on solid collisions. ColliderDado rides on the die,
 * measures its movement in update() and calls Rattle() when its trigger meets something while
 * moving fast enough.
 */
#include "game/toys/chance/dice/dice.h"

#include "engine/core/random.h"
#include "engine/physics3d/collider.h"
#include "engine/scene/game_object.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/common/buzz_gate.h"

namespace calmora {

bool Dice::atRest() const {
  const eng::Rigidbody* body = rigid.get();
  if (!body) return true;
  return body->angularVelocity().length() < kRestSpeed && body->velocity().length() < kRestSpeed;
}

int Dice::face() const {
  int best = 0;
  float highest = kLowestMarker;
  for (std::size_t i = 0; i < numeri.size(); ++i) {
    const eng::Transform* m = numeri[i].get();
    if (!m) continue;
    const float y = m->position().y;
    if (y > highest) {
      highest = y;
      best = static_cast<int>(i) + 1;
    }
  }
  return best;
}

void Dice::Rattle() {
  eng::AudioSource* voice = audioSource_.get();
  const float pitch = 1 + eng::Random::global().range(-0.1f, 0.25f);
  // The clip is compared as well, so a source that has since moved on to another sound is not
  // repitched. A knock during a sounding rattle changes the pitch and adds nothing to the figures.
  if (voice && voice->clip == rattleClip && voice->isPlaying()) {
    voice->pitch = pitch;
    return;
  }
  audioSource_ = play->sfx(rattleClip, {.volume = 0.9f, .pitch = pitch});
  play->relax();
  play->figures().add("rattles");
}

void Dice::onCollisionEnter(const eng::Collision3D&) {
  if (play->paused()) return;
  BuzzGate* gate = buzzGate.get();
  // Both dice of a pair share the gate, so they draw on one allowance of buzzes; without a gate
  // each collision buzzes.
  if (!gate || gate->take()) play->buzz();
}

void ColliderDado::start() {
  // Without this the first frame would measure the distance from the origin.
  last_ = transform().position();
}

void ColliderDado::update() {
  Dice* d = dado.get();
  if (!d || play->paused()) return;
  // A child of its die, so it follows it; the design's measure is the frame's distance times
  // the frame time.
  const eng::Vec3 p = transform().position();
  // At 60 frames a second, 0.05 units in a frame give about 0.83, above the default threshold of
  // 0.5; 0.03 units just reach it and stay silent.
  velocita = (p - last_).length() * eng::Time::deltaTime() * 1000;
  last_ = p;
}

void ColliderDado::onTriggerEnter(eng::Collider& other) {
  Dice* d = dado.get();
  if (!d || play->paused() || velocita <= sogliaSuono) return;
  // The trigger encloses the die's own box and so overlaps it.
  if (&other.gameObject() == &d->gameObject()) return;  // its own die
  d->Rattle();
}

}  // namespace calmora
