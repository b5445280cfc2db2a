#include "game/toys/calm/mirror/shape_drift.h"

#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_play.h"

#include <cmath>

namespace calmora {

void ShapeDrift::update() {
  // Its own clock, so a popup holds the picture where it is.
  if (play && play->paused()) return;
  const float dt = eng::Time::deltaTime();
  t_ += dt;
  const float a = t_ * rate * 6.2831853f + phase;
  transform().setLocalPosition(home + eng::Vec3{reach.x * std::sin(a), reach.y * std::sin(a * 0.7f + 1.3f), 0});
  transform().rotate({0, 0, spin * dt});
}

}  // namespace calmora
