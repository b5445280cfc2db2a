#pragma once
// The straw: a finger anywhere on the cup moves it so its tip ("Point") follows the finger,
// inside the cup; the tip drinks the tea it is in and swallows the toppings it meets.
#include "engine/core/math/vec2.h"
#include "engine/render/components/camera.h"
#include "engine/scene/component.h"

namespace calmora {

class BobaTeaController;
class ToyPlay;

class BobaStraw : public eng::Component {
  ENG_COMPONENT(BobaStraw)
 public:
  ToyPlay* play = nullptr;
  eng::Ref<eng::Camera> cam;
  eng::Ref<BobaTeaController> tea;
  eng::Ref<eng::Transform> tip;
  eng::Vec2 lowest{-0.85f, -0.95f}, highest{0.85f, 2.8f};  // where the tip may go
  float follow = 14;    // how quickly it catches the finger (a second's fraction)
  float reach = 0.14f;  // the tip's radius

  void update() override;
};

}  // namespace calmora
