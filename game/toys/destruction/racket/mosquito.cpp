/*
 * Flies one pooled mosquito as a chain of eased hops. Launch() sets the direction and starts the
 * first hop, update() moves along it and calls hop() again when it is done, and a wall trigger
 * ends the flight. The flying flag gates both update() and the trigger, and the racket clears it
 * as well.
 */
#include "game/toys/destruction/racket/mosquito.h"

#include "engine/core/random.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_play.h"
#include "game/toys/destruction/racket/electric_racket_controller.h"

#include <algorithm>
#include <cmath>

namespace calmora {

void Mosquito::Launch(eng::Vec3 at, bool moveRight) {
  isMoveRight = moveRight;
  // Mirrored to face the way it flies; its hops then go the other way along x.
  if (eng::SpriteRenderer* s = sprite.get()) s->flipX = moveRight;
  // Copies are reused, so the signs may be left from an earlier flight; fabs drops them before the
  // new direction is applied.
  const float lo = std::fabs(minX), hi = std::fabs(maxX);
  minX = moveRight ? -lo : lo;
  maxX = moveRight ? -hi : hi;
  flying = true;
  // The position must be set before hop(), which starts from the transform.
  transform().setPosition(at);
  hop();
}

void Mosquito::hop() {
  auto& rng = eng::Random::global();
  from_ = transform().position();
  // The limits are negated: flying right, minX -0.2 and maxX -1 give a step of 0.2 to 1; flying
  // left, 0.2 and 1 give -1 to -0.2. min and max put the bounds in order for either case.
  const float a = -minX, b = -maxX;
  posMove = from_ + eng::Vec3{rng.range(std::min(a, b), std::max(a, b)), rng.range(minY, maxY), 0};
  hopTime_ = 0;
}

void Mosquito::update() {
  if (!flying || play->paused()) return;
  const float dt = eng::Time::deltaTime();
  hopTime_ += dt;
  const float k = std::min(1.0f, hopTime_ / timeMove);
  // Smoothstep, slow at both ends: a quarter of the way through the time, k = 0.25 gives about
  // 0.16 of the distance.
  const float eased = k * k * (3 - 2 * k);
  const eng::Vec3 p = from_ + (posMove - from_) * eased;
  if (auto* rb = getComponent<eng::Rigidbody2D>())
    rb->movePosition({p.x, p.y});
  else
    transform().setPosition(p);
  if (k >= 1) hop();
}

void Mosquito::onTriggerEnter2D(eng::Collider2D& other) {
  // The flag keeps a mosquito that touches two walls, or was just zapped, from being removed
  // twice.
  if (!flying || !other.gameObject().compareTag("Wall")) return;
  flying = false;
  if (ElectricRacketController* c = controller.get()) c->Remove(gameObject());
}

}  // namespace calmora
