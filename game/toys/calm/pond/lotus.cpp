#include "game/toys/calm/pond/lotus.h"

#include "engine/core/random.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"

#include <cmath>

namespace calmora {

void Lotus::start() {
  posIniziale = transform().position();
  Grow();
}

void Lotus::Grow() {
  auto& rnd = eng::Random::global();
  size_ = rnd.range(0.45f, 0.7f);
  grow_ = 0;
  if (eng::Transform* t = trans.get()) {
    t->setLocalScale({0, 0, 0});
    t->setLocalEulerAngles({0, 0, static_cast<float>(rnd.range(0, 360))});
  }
  const bool flower = rnd.value() <= 0.7f;
  if (eng::GameObject* f = fiore.get()) f->setActive(flower);
  if (flower && !coloriFiore.empty())
    if (eng::SpriteRenderer* s = spriteFiore.get())
      s->color = coloriFiore[static_cast<size_t>(rnd.range(0, static_cast<int>(coloriFiore.size())))];
  if (!coloriNinfea.empty())
    if (eng::SpriteRenderer* s = spriteFoglia.get())
      s->color = coloriNinfea[static_cast<size_t>(rnd.range(0, static_cast<int>(coloriNinfea.size())))];
  if (auto* rb = getComponent<eng::Rigidbody2D>()) rb->setVelocity(corrente);
  if (play) play->figures().add("leaves");
}

bool Lotus::inView() const {
  eng::Camera* cam = eng::Camera::main();
  if (!cam) return true;
  const eng::Vec3 v = cam->worldToViewportPoint(transform().position());
  // Its whole leaf has left before it counts as gone.
  const eng::Vec3 edge = cam->worldToViewportPoint(transform().position() + eng::Vec3{radius * size_, radius * size_, 0});
  const float mx = std::abs(edge.x - v.x), my = std::abs(edge.y - v.y);
  return v.x > -mx && v.x < 1 + mx && v.y > -my && v.y < 1 + my;
}

void Lotus::update() {
  if (play && play->paused()) return;
  const float dt = eng::Time::deltaTime();
  if (away_ >= 0) {
    away_ += dt;
    if (away_ < kRebirth) return;
    away_ = -1;
    transform().setPosition(posIniziale);
    if (auto* rb = getComponent<eng::Rigidbody2D>()) {
      rb->setPosition({posIniziale.x, posIniziale.y});
    }
    Grow();
    return;
  }
  if (grow_ < kGrowSeconds) {
    grow_ = std::min(kGrowSeconds, grow_ + dt);
    // Ease-in circular: slow at first, then swelling to its size.
    const float k = grow_ / kGrowSeconds;
    const float e = 1 - std::sqrt(std::max(0.0f, 1 - k * k));
    if (eng::Transform* t = trans.get()) t->setLocalScale({size_ * e, size_ * e, size_ * e});
  }
  if (!inView()) {
    // Out of sight: put away, and reborn where it started a moment later. It waits parked far
    // below the pond rather than switched off, which would rebuild its body.
    away_ = 0;
    // Parked far below the pond, out of every other leaf's way, until it is reborn.
    if (auto* rb = getComponent<eng::Rigidbody2D>()) {
      rb->setVelocity({0, 0});
      rb->setPosition({posIniziale.x, posIniziale.y - 80});
    }
    transform().setPosition(posIniziale + eng::Vec3{0, -80, 0});
  }
}

void Lotus::physicsUpdate() {
  if (away_ >= 0 || (play && play->paused())) return;
  auto* rb = getComponent<eng::Rigidbody2D>();
  if (!rb) return;
  // The current carries it along: a push fades back into the drift.
  const eng::Vec2 v = rb->velocity();
  rb->addForce((corrente - v) * (rb->mass() * 0.6f));
}

void Lotus::onCollisionEnter2D(const eng::Collision2D& collision) {
  if (!play || collision.relativeVelocity.length() <= kHardBump) return;
  play->sfx(suonoCollisione, {.randomPitch = 0.2f});
  play->buzz();
  play->relax();
  play->figures().add("bumps");
}

}  // namespace calmora
