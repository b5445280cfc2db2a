#pragma once
// A coloured piece under the kaleidoscope: it wanders slowly on a loop round its home and
// turns, so the pattern above keeps changing.
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"

namespace calmora {

class ToyPlay;

class ShapeDrift : public eng::Component {
  ENG_COMPONENT(ShapeDrift)
 public:
  ToyPlay* play = nullptr;
  eng::Vec3 home;
  eng::Vec3 reach{1, 1, 0};
  float rate = 0.2f;  // loops per second, roughly
  float phase = 0;
  float spin = 20;  // degrees per second

  void update() override;

 private:
  float t_ = 0;
};

}  // namespace calmora
