/*
 * Steers the nozzle: update turns the first usable finger into a clamped target, moves the body
 * part of the way there, then leans the drawing by the speed of that step. With no such finger the
 * last target stands and the glide finishes.
 */
#include "game/toys/destruction/fire/fire_hose.h"

#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/camera.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_play.h"
#include "game/toys/common/toy_space.h"
#include "game/toys/destruction/fire/toggle.h"

#include <algorithm>
#include <cmath>

namespace calmora {

void FireHose::start() {
  if (auto* b = body.get()) target_ = b->position();
}

void FireHose::update() {
  if (play->paused()) return;
  eng::Rigidbody2D* b = body.get();
  const eng::Camera* camera = cam.get();
  if (!b || !camera) return;
  const Toggle* t = toggle.get();
  const int held = t ? t->finger() : 0;
  for (const ToyFinger& f : play->fingers()) {
    // A lifting finger steers nothing: the switch lets go of its finger before this frame.
    if ((t && f.id == held) || f.ended) continue;
    // The switch may not have recorded a finger on its first frame, so where it landed decides.
    if (const eng::Transform* sw = switchObject.get(); sw && f.began && isOver(f, *sw)) continue;
    if (auto p = screenToPlane(*camera, f.position)) {
      target_ = {std::clamp(p->x + below.x, min.x, max.x), std::clamp(p->y + below.y, min.y, max.y)};
      break;
    }
  }
  const float dt = eng::Time::deltaTime();
  const eng::Vec2 from = b->position();
  // The exponential keeps the glide alike at any frame rate: at 60 frames a second each step
  // covers 1 - exp(-14/60), about 0.21 of the gap.
  const eng::Vec2 to = from + (target_ - from) * (1 - std::exp(-follow * dt));
  b->movePosition(to);
  // Lean a little into the sideways motion, easing back upright.
  const float speed = dt > 0 ? (to.x - from.x) / dt : 0;
  lean_ += (std::clamp(-speed * 4, -18.0f, 18.0f) - lean_) * std::min(1.0f, dt * 10);
  if (auto* l = look.get()) l->setLocalEulerAngles({0, 0, lean_});
}

}  // namespace calmora
