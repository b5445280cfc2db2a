#include "game/toys/destruction/money_gun/banknote.h"

#include "engine/core/math/quat.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_play.h"

#include <cmath>

namespace calmora {

void Banknote::Fire(eng::Vec3 position, eng::Quat rotation, eng::Vec3 v, float spinDegrees, eng::Vec3 axis) {
  transform().setPositionAndRotation(position, rotation);
  velocity = v;
  spin = spinDegrees;
  spinAxis = axis;
  age = 0;
  flying_ = true;
}

void Banknote::Hide() {
  flying_ = false;
  // Parked out of view rather than disabled: the renderer stays registered, so firing and
  // putting away a note costs nothing.
  transform().setPosition({0, kParkedY, 0});
}

void Banknote::update() {
  if (!flying_ || (play && play->paused())) return;
  const float dt = eng::Time::deltaTime();
  age += dt;
  if (age >= kLifetime) {
    Hide();
    return;
  }
  velocity = velocity * std::exp(-kDrag * dt);
  velocity.y -= kGravity * dt;
  // Paper sways side to side as it sinks.
  const float sway = std::sin(age * 5.0f + spin * 0.01f) * 0.6f;
  transform().setPosition(transform().position() + (velocity + eng::Vec3{sway, 0, 0}) * dt);
  transform().rotate(spinAxis, spin * dt, eng::Space::World);
}

}  // namespace calmora
