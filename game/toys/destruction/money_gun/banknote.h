#pragma once
// One banknote of the money gun's pool: it flies off the muzzle, slows in the air, sinks and
// flutters, and hides when its lifetime is over. Notes are reused (the gun takes the oldest), so
// a long burst never grows the scene.
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace calmora {

class ToyPlay;

class Banknote : public eng::Component {
  ENG_COMPONENT(Banknote)
 public:
  static constexpr float kLifetime = 3.2f;  // seconds in the air before it is put away
  static constexpr float kGravity = 2.6f;   // paper sinks gently
  static constexpr float kDrag = 1.6f;      // per second: a fast note slows quickly
  static constexpr float kParkedY = -100;   // where a note waits between flights

  ToyPlay* play = nullptr;
  eng::Vec3 velocity;
  eng::Vec3 spinAxis{1, 0, 0};
  float spin = 0;  // degrees per second
  float age = 0;

  // Sends the note from `position` with `rotation`, at `velocity`.
  void Fire(eng::Vec3 position, eng::Quat rotation, eng::Vec3 velocity, float spinDegrees, eng::Vec3 axis);
  void Hide();
  bool flying() const { return flying_; }

  void update() override;

 private:
  bool flying_ = false;
};

}  // namespace calmora
