/*
 * Moves the straw toward the first finger and feeds toppings to the tea controller. The finger is
 * projected onto the cup's plane at z = 0 and clamped to the allowed box; the swallow test then
 * uses the tip's place after that move.
 */
#include "game/toys/food/boba_tea/boba_straw.h"

#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/camera.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_play.h"
#include "game/toys/common/toy_space.h"
#include "game/toys/food/boba_tea/boba_tea_controller.h"
#include "game/toys/food/boba_tea/topping_bobatea.h"

#include <algorithm>

namespace calmora {

void BobaStraw::update() {
  if (play && play->paused()) return;
  eng::Transform* t = tip.get();
  if (!t) return;
  const ToyFinger* finger = firstFinger(play);
  if (finger && cam) {
    if (auto hit = screenToPlane(*cam, finger->position, {0, 0, 0}, {0, 0, 1})) {
      const eng::Vec3 now = t->position();
      const eng::Vec2 want{std::clamp(hit->x, lowest.x, highest.x), std::clamp(hit->y, lowest.y, highest.y)};
      // Capped at 1 so a long frame can't overshoot: at 1/60 s the tip covers about 0.23 of the
      // gap.
      const float k = std::min(1.0f, follow * eng::Time::deltaTime());
      const eng::Vec3 step{(want.x - now.x) * k, (want.y - now.y) * k, 0};
      transform().setPosition(transform().position() + step);
    }
  }
  // The tip swallows one topping it touches each frame.
  BobaTeaController* c = tea.get();
  if (!c) return;
  const eng::Vec3 p = t->position();
  for (auto& r : c->topPingRigids) {
    eng::Rigidbody2D* b = r.get();
    if (!b) continue;
    const auto* top = b->getComponent<ToppingBobatea>();
    const float d = (b->position() - eng::Vec2{p.x, p.y}).length();
    if (d < reach + (top ? top->radius : 0.2f)) {
      c->Swallow(*b);
      // Swallow erases from the list being walked, so the loop must end here.
      break;
    }
  }
}

}  // namespace calmora
