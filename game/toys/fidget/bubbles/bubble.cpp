#include "game/toys/fidget/bubbles/bubble.h"

#include "engine/core/math/ease.h"
#include "engine/core/random.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "engine/tween/tween_ops.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/common/toy_space.h"

#include <algorithm>
#include <cmath>

namespace calmora {
namespace {

constexpr float kRespawnY = -6;

// Where a bubble comes up again: across the phone's width, or what a wide window shows, a
// bubble's width in from its edges.
float respawnX() {
  const float half = std::max(2.5f, visibleHalfWidth(eng::Camera::main(), {}, 2.5f) - 0.7f);
  return eng::Random::global().range(-half, half);
}

}  // namespace

void Bubble::start() {
  if (!col) col = getComponent<eng::CircleCollider2D>();
  if (!film) film = &transform();
  if (!_renderer) _renderer = film->gameObject().getComponent<eng::SpriteRenderer>();
  scalaIniziale = film->localScale();
}

bool Bubble::touches(eng::Vec2 screen) const {
  eng::Camera* cam = eng::Camera::main();
  if (!cam) return false;
  // The world point under the finger in the bubbles' plane (z = 0).
  std::optional<eng::Vec3> p = screenToPlane(*cam, screen);
  return p && eng::Physics2D::overlapPoint({p->x, p->y}) == col.get();
}

void Bubble::update() {
  if (play->paused()) return;
  const float s = static_cast<float>(std::sin(eng::Time::time() * velocitaAnimazione));
  if (eng::Transform* f = film.get()) f->setLocalScale(scalaIniziale + scalaIniziale / 10 * s);
  if (auto* r = _renderer.get()) r->propertyBlock().setFloat("_Level", threshold);
  if (popping_ || !col) return;
  for (const ToyFinger& f : play->fingers()) {
    // A finger that came down or moved: a still one lets a bubble drift under it.
    if (f.ended || (!f.began && f.delta.x == 0 && f.delta.y == 0)) continue;
    if (touches(f.position)) {
      pop();
      return;
    }
  }
}

void Bubble::pop() {
  if (!suoni.empty())
    play->sfx(suoni[static_cast<size_t>(eng::Random::global().range(0, static_cast<int>(suoni.size())))],
              {.randomPitch = 0.1f});
  play->relax();
  // Vanishing: no second pop while it dissolves.
  popping_ = true;
  if (auto* c = col.get()) c->setEnabled(false);
  eng::Ref<Bubble> self(this);
  eng::tween::to([self] { return self ? self->threshold : 1.0f; },
                 [self](float v) {
                   if (auto* b = self.get()) b->threshold = v;
                 },
                 1.0f, tempoAnimazione)
      .ease(eng::Ease::OutCirc)
      .setTarget(*this)
      .onComplete([self] {
        if (auto* b = self.get()) b->respawn();
      });
  play->buzz();
  // The pop itself: a quick swell of the bubble's frame.
  if (eng::Transform* f = film.get()) eng::tween::joltScale(*f, scalaIniziale * 0.25f, 0.2f, 2, 0.5f).setTarget(*this);
  play->figures().add("popped");
  // The film bursts into droplets that fly out and fall.
  if (auto* d = droplets.get()) {
    d->transform().setPosition(transform().position());
    d->shape.radius = 1.1f * transform().localScale().x;
    d->emit(kDroplets);
  }
}

void Bubble::respawn() {
  transform().setLocalPosition({respawnX(), kRespawnY, 0});
  if (auto* c = col.get()) c->setEnabled(true);
  threshold = 0;
  popping_ = false;
}

void BubbleDrift::update() {
  if (play->paused()) return;
  eng::Vec3 p = transform().localPosition();
  if (!started_) {
    // Built across a phone's width; a wide window spreads them over what it shows.
    const float spread = std::max(1.0f, (visibleHalfWidth(eng::Camera::main(), {}, 2.5f) - 0.7f) / 2.5f);
    p.x *= spread;
    baseX_ = p.x;
    started_ = true;
  } else if (p.y <= kRespawnY + 1e-4f) {
    baseX_ = p.x;
  }
  phase += eng::Time::deltaTime();
  p.y += speed * eng::Time::deltaTime();
  p.x = baseX_ + std::sin(phase * 0.9f) * sway;
  if (p.y > top) {
    p.y = kRespawnY;
    baseX_ = respawnX();
    p.x = baseX_;
  }
  transform().setLocalPosition(p);
}

}  // namespace calmora
