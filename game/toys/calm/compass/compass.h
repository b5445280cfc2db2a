#pragma once
// A compass card that turns to magnetic north: after every frame's updates it eases toward the
// turn of the device's heading about the view axis, and while it is still 5 degrees or more
// away it raises the relax meter. On the desktop the heading comes from the heading keys and
// scripts.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {
class Camera;
}

namespace calmora {

class ToyPlay;

class Compass : public eng::Component {
  ENG_COMPONENT(Compass)
 public:
  static constexpr float kSettled = 5;  // degrees

  ToyPlay* play = nullptr;
  eng::Ref<eng::Camera> cam;

  void start() override;
  void postUpdate() override;

  // Degrees between the card and north, as last turned.
  float remaining() const { return remaining_; }

 private:
  float remaining_ = 0;
  float turned_ = 0;  // degrees turned since the last whole degree counted
};

}  // namespace calmora
