/*
 * Pulses a bubble's film, pops it under a finger and carries it up the screen again and again.
 * Bubble::update writes the pulse and the dissolve level, then polls the touches; a hit runs pop,
 * whose tween ends in respawn. BubbleDrift moves the same transform and learns of a respawn only
 * by finding y at kRespawnY, so that constant ties the two classes together. Both updates stand
 * still while the hub is paused.
 */
#include "game/toys/fidget/bubbles/bubble.h"

#include "engine/core/math/ease.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "engine/tween/tween_ops.h"
#include "game/app/orv_calmora_controller.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/app/play/toy_figures.h"
#include "game/audio/sound_manager.h"
#include "game/audio/vibration_controller.h"

#include <cmath>

namespace calmora {
namespace {

bool paused() {
  auto* hub = OrvCalmoraController::instance();
  return hub && hub->isGamePause;
}

constexpr float kRespawnY = -6;

}  // namespace

void Bubble::start() {
  if (!col) col = getComponent<eng::CircleCollider2D>();
  if (!film) film = &transform();
  if (!_renderer) _renderer = film->gameObject().getComponent<eng::SpriteRenderer>();
  scalaIniziale = film->localScale();
}

bool Bubble::touches(eng::Vec3 screen) const {
  eng::Camera* cam = eng::Camera::main();
  if (!cam) return false;
  // The world point under the finger in the bubbles' plane (z = 0).
  eng::Ray ray = cam->screenPointToRay({screen.x, screen.y});
  // A ray parallel to the plane never meets it, and the division below would blow up.
  if (std::abs(ray.direction.z) < 1e-6f) return false;
  // Solves origin.z + t * direction.z = 0 for t: from z = -10 with direction.z = 1, t is 10.
  eng::Vec3 p = ray.origin + ray.direction * (-ray.origin.z / ray.direction.z);
  return eng::Physics2D::overlapPoint({p.x, p.y}) == col.get();
}

void Bubble::update() {
  if (paused()) return;
  const float s = static_cast<float>(std::sin(eng::Time::time() * velocitaAnimazione));
  // Scaled from the stored starting size, not the current one, so the pulse stays within a tenth
  // either way: a scale of 1 runs between 0.9 and 1.1.
  if (eng::Transform* f = film.get()) f->setLocalScale(scalaIniziale + scalaIniziale / 10 * s);
  // Written before the popping_ check below, because the dissolve has to keep reaching the
  // renderer while touches are ignored.
  if (auto* r = _renderer.get()) r->propertyBlock().setFloat("_Level", treshold);
  if (popping_ || !col) return;
  for (int i = 0; i < eng::Input::touchCount(); ++i) {
    const eng::Touch t = eng::Input::getTouch(i);
    if (t.phase != eng::TouchPhase::Began && t.phase != eng::TouchPhase::Moved) continue;
    if (touches({t.position.x, t.position.y, 0})) {
      pop();
      return;
    }
  }
}

void Bubble::pop() {
  if (!suoni.empty())
    if (auto* sm = SoundManager::Instance())
      sm->Play(suoni[static_cast<size_t>(eng::Random::global().range(0, static_cast<int>(suoni.size())))], 1, 0.1f, 1, 0, false);
  if (auto* m = CanvasProcessRelax::instance()) m->SetRelax(1, true, 0.2f);
  // Vanishing: no second pop while it dissolves.
  popping_ = true;
  if (auto* c = col.get()) c->setEnabled(false);
  // The tween's callbacks hold a Ref and test it on each use, so a bubble destroyed halfway
  // through is not touched; the getter then reports 1, the end value.
  eng::Ref<Bubble> self(this);
  eng::tween::to([self] { return self ? self->treshold : 1.0f; },
                 [self](float v) {
                   if (auto* b = self.get()) b->treshold = v;
                 },
                 1.0f, tempoAnimazione)
      .ease(eng::Ease::OutCirc)
      .setTarget(*this)
      .onComplete([self] {
        if (auto* b = self.get()) b->respawn();
      });
  if (auto* v = VibrationController::instance()) v->Vibrate();
  // The pop itself: a quick swell of the bubble's frame.
  if (eng::Transform* f = film.get()) eng::tween::joltScale(*f, scalaIniziale * 0.25f, 0.2f, 2, 0.5f).setTarget(*this);
  if (auto* f = gameObject().getComponentInParent<ToyFigures>()) f->add("popped");
}

// Undoes what pop changed: the collider is back on, the film whole and popping_ clear. Placing the
// bubble exactly at kRespawnY is also what makes BubbleDrift take the new x as its centre.
void Bubble::respawn() {
  transform().setLocalPosition({eng::Random::global().range(-2.5f, 2.5f), kRespawnY, 0});
  if (auto* c = col.get()) c->setEnabled(true);
  treshold = 0;
  popping_ = false;
}

void BubbleDrift::update() {
  if (paused()) return;
  eng::Vec3 p = transform().localPosition();
  // The sway's centre is taken on the first frame and again at the bottom. Without the second case
  // a popped bubble would jump back to its old column.
  if (!started_ || p.y <= kRespawnY + 1e-4f) baseX_ = p.x, started_ = true;
  phase += eng::Time::deltaTime();
  p.y += speed * eng::Time::deltaTime();
  // Offset from baseX_ rather than added to the last x, so the sway cannot build up: a centre of 1
  // with sway 0.25 stays between 0.75 and 1.25.
  p.x = baseX_ + std::sin(phase * 0.9f) * sway;
  if (p.y > top) {
    p.y = kRespawnY;
    baseX_ = eng::Random::global().range(-2.5f, 2.5f);
    p.x = baseX_;
  }
  transform().setLocalPosition(p);
}

}  // namespace calmora
