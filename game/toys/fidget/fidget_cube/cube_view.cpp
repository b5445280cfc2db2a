#include "game/toys/fidget/fidget_cube/cube_view.h"

#include "engine/core/math/ease.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_ops.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/common/toy_space.h"

#include <algorithm>
#include <cmath>

namespace calmora {

void CubeTurner::start() { target_ = transform().rotation(); }

eng::Quat CubeTurner::leanFor(eng::Vec3 drag) const {
  // Lean about the axes a turn would use, as far as the drag goes.
  float h = std::clamp(drag.x / 0.25f, -1.0f, 1.0f) * followDegrees;
  // The clamp caps the lean at followDegrees once the drag reaches 0.25; with 22 degrees, a drag
  // of 0.125 leans the cube 11.
  float v = std::clamp(drag.y / 0.25f, -1.0f, 1.0f) * followDegrees;
  return eng::Quat::angleAxis(v, eng::Vec3::right()) * eng::Quat::angleAxis(-h, eng::Vec3::up());
}

void CubeTurner::Press(const ToyFinger&) {
  if (play->paused()) return;
  held_ = true;
  eng::Tweens::kill(transform());
  transform().setRotation(target_);
}

void CubeTurner::Drag(const ToyFinger& finger) {
  if (!held_) return;
  const eng::Vec2 d = toViewport(finger.position - finger.start);
  transform().setRotation(leanFor({d.x, d.y, 0}) * target_);
}

void CubeTurner::Release(const ToyFinger& finger) {
  if (!held_) return;
  held_ = false;
  // A canceled hold turns nothing: the cube settles back.
  const eng::Vec2 d = finger.canceled ? eng::Vec2{} : toViewport(finger.position - finger.start);
  if (std::max(std::fabs(d.x), std::fabs(d.y)) < dragThreshold) {
    eng::tween::rotate(transform(), target_, 0.2f).ease(eng::Ease::OutSine);
    return;
  }
  if (std::fabs(d.x) >= std::fabs(d.y)) Turn(d.x > 0 ? 1 : -1, 0);
  else Turn(0, d.y > 0 ? 1 : -1);
}

void CubeTurner::Turn(int horizontal, int vertical) {
  // Turns about the view's own axes keep the cube square to the view; the vertical one is the
  // view axis closest to the screen's right.
  eng::Vec3 up = view * eng::Vec3::up();
  eng::Vec3 right = view * eng::Vec3::right();
  eng::Vec3 forward = view * eng::Vec3::forward();
  eng::Vec3 across = std::fabs(right.x) >= std::fabs(forward.x) ? right * (right.x >= 0 ? 1.0f : -1.0f)
                                                                 : forward * (forward.x >= 0 ? 1.0f : -1.0f);
  eng::Quat step = eng::Quat::identity();
  if (horizontal != 0) step = eng::Quat::angleAxis(-90.0f * static_cast<float>(horizontal), up);
  else if (vertical != 0) step = eng::Quat::angleAxis(90.0f * static_cast<float>(vertical), across);
  target_ = (step * target_).normalized();
  ++turns;
  play->figures().add("turns");
  eng::Tweens::kill(transform());
  eng::tween::rotate(transform(), target_, turnSeconds).ease(eng::Ease::OutBack);
  play->buzz();
  play->sfx(turnSound);
}

}  // namespace calmora
