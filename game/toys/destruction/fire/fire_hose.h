#pragma once
// The hose's nozzle follows a finger on the scene (not the one holding the spray switch): it
// glides under the finger, a little below it so the jet rises past the fingertip, kept within
// the yard in front of the house, and leans the way it moves.
#include "engine/core/math/vec2.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {
class Camera;
class Rigidbody2D;
class Transform;
}  // namespace eng

namespace calmora {

class Toggle;
class ToyPlay;

class FireHose : public eng::Component {
  ENG_COMPONENT(FireHose)
 public:
  ToyPlay* play = nullptr;
  eng::Ref<eng::Camera> cam;
  eng::Ref<eng::Rigidbody2D> body;   // the nozzle, kinematic: the jet's trigger rides on it
  eng::Ref<eng::Transform> look;     // the drawn nozzle, leaned as it moves
  eng::Ref<Toggle> toggle;
  eng::Ref<eng::Transform> switchObject;  // a finger coming down on it steers nothing
  eng::Vec2 below{0, -0.7f};         // from the finger to the nozzle's mouth
  eng::Vec2 min{-2.7f, -4.2f}, max{2.7f, 0.4f};
  float follow = 14;                 // how quickly it catches up, per second

  eng::Vec2 target() const { return target_; }

  void start() override;
  void update() override;

 private:
  eng::Vec2 target_;
  float lean_ = 0;
};

}  // namespace calmora
