/*
 * Follows the first finger still down, moving the ripple maker on its own object and a separate
 * wake body that pushes leaves. When the finger lifts or play pauses, the wake is parked far off.
 */
#include "game/toys/calm/pond/pond_finger.h"

#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/camera.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_play.h"
#include "game/toys/calm/pond/creatore_onde.h"
#include "game/input/toy_finger.h"
#include "game/toys/common/toy_space.h"

namespace calmora {

namespace {
const eng::Vec2 kParked{0, -90};
}

void PondFinger::update() {
  if (!play) return;
  eng::Camera* cam = eng::Camera::main();
  const ToyFinger* finger = nullptr;
  for (const ToyFinger& f : play->fingers())
    if (!f.ended) {
      finger = &f;
      break;
    }
  eng::Rigidbody2D* w = wake.get();
  if (!finger || !cam || play->paused()) {
    if (down_ && w) {
      w->setVelocity({0, 0});
      w->setPosition(kParked);
    }
    down_ = false;
    return;
  }
  auto p = screenToPlane(*cam, finger->position);
  if (!p) return;
  transform().setPosition(*p);
  // Must come after the move, since Touch() ripples at the current position.
  if (!down_)
    if (auto* maker = getComponent<CreatoreOnde>()) maker->Touch();
  if (!w) {
    down_ = true;
    return;
  }
  const float dt = eng::Time::deltaTime();
  if (!down_ || dt <= 0) {
    // The first frame places the wake directly; a speed would sweep it up from its parking place
    // through the leaves.
    w->setPosition({p->x, p->y});
    w->setVelocity({0, 0});
  } else {
    // Moved by its speed, so a leaf in its way is pushed rather than jumped over.
    const eng::Vec2 at = w->position();
    // A gap of 0.5 over 0.02 seconds gives a speed of 25.
    w->setVelocity((eng::Vec2{p->x, p->y} - at) / dt);
  }
  down_ = true;
}

}  // namespace calmora
